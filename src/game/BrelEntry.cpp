/*
 * Turns typed keys and tile clicks into a word and submits it. ClickPath[0] holds the word's
 * length, and ClickPath[k] holds the tile clicked for letter k, or -1 where the letter was typed,
 * so the search can keep to clicked tiles. EnterWord locks input and checks the length and the
 * dictionary, then scores the word and removes its tiles; a bad word only clears the selection.
 * InputLocked.word stays set while a word is in hand and blocks further entry.
 */
#include "dictionary/WordHash.h"
#include "game/Brel.h"
#include "platform/Cp1252.h"

namespace zub {
namespace {
constexpr const char* kBonusPrompt = "bonus word = ";
constexpr int kEnter = 13, kBackspace = 8, kEscape = 27;
}  // namespace

void Brel::txtInputWord_KeyPress(int keyAscii) {
  if (!txtInputWord.Enabled) return;  // a disabled box takes no keys
  std::string& text = txtInputWord.Caption;
  const int n = static_cast<int>(text.size());
  if (keyAscii == kBackspace) {
    // Backspace shortens the recorded path by one, never below zero, and forgets the tile slot
    // just past the current text.
    if (n + 1 <= MaxWordLen) ClickPath[static_cast<std::size_t>(n + 1)] = -1;
    ClickPath[0] = static_cast<std::int16_t>(std::max(0, ClickPath[0] - 1));
    if (!text.empty()) text.pop_back();
    notify();
    return;
  }
  const bool printable = keyAscii >= 32;
  if (n >= MaxWordLen && printable) return;  // the box holds 35 letters
  if (n < MaxWordLen) {
    // A typed letter, or Enter, records the new length with no tile, so the clicked path is broken
    // from this letter on.
    ClickPath[0] = static_cast<std::int16_t>(n + 1);
    ClickPath[static_cast<std::size_t>(n + 1)] = -1;
  }
  if (keyAscii == kEnter) {
    if (!InputLocked.locked()) EnterWord();
    return;
  }
  if (printable) text += static_cast<char>(keyAscii);
  notify();
}

void Brel::txtInputWord_Change(const std::string& text) {
  std::string& old = txtInputWord.Caption;
  const std::string next = text.substr(0, static_cast<std::size_t>(MaxWordLen));
  // Letters from the first changed one on are no longer the clicked tiles.
  std::size_t same = 0;
  while (same < old.size() && same < next.size() && old[same] == next[same]) ++same;
  // Example: changing "cart" to "card" keeps slots 1 to 3 and clears slot 4 onwards.
  for (std::size_t k = same + 1; k < ClickPath.size(); ++k) ClickPath[k] = -1;
  ClickPath[0] = static_cast<std::int16_t>(next.size());
  old = next;
  notify();
}

void Brel::txtInputWord_MouseDown() {
  if (txtInputWord.Caption == kBonusPrompt) {
    txtInputWord.Caption.clear();
    notify();
  }
}

void Brel::Col_Click(std::int16_t index) {
  if (index < 0 || index > TileMax) return;
  Tile& t = Col[static_cast<std::size_t>(index)];
  if (!t.Enabled) return;
  std::string& text = txtInputWord.Caption;
  if (text == kBonusPrompt) text.clear();
  // A tile is added only once per word, because it must still show the plain face colour; both the
  // path and the text must also have room left.
  if (!t.Caption.empty() && t.BackColor == kButtonFace && ClickPath[0] < MaxWordLen &&
      static_cast<int>(text.size()) < MaxWordLen) {
    text += t.Caption;
    const auto length = static_cast<std::int16_t>(text.size());
    ClickPath[0] = length;
    // The tile is recorded at the text's new length.
    ClickPath[static_cast<std::size_t>(length)] = index;
    t.BackColor = kClicked;
  }
  notify();
}

void Brel::Col_DblClick(std::int16_t index) {
  if (index < 0 || index > TileMax || !Col[static_cast<std::size_t>(index)].Enabled) return;
  SubmitWord();
}

void Brel::blahplace_Click() {
  if (!BonusWord.empty()) {
    blahplace.Caption = BonusWord;
    notify();
  }
}

void Brel::Form_KeyPress(int keyAscii) {
  if (keyAscii == kEscape) {
    Minimized = true;
    notify();
  }
}

void Brel::SubmitWord() {
  // An ended game takes no more words (the button stays enabled after the end).
  if (InputLocked.locked() || game.GameOver) return;
  EnterWord();
}

void Brel::EnterWord() {
  InputLocked.word = true;
  wordPlayer_ = game.CurPlayer;
  SubmittedText = txtInputWord.Caption;
  blahplace.Caption = SubmittedText;
  InputWord = cp1252::lower(SubmittedText);
  InputLen = static_cast<std::int16_t>(InputWord.size());
  // The length is checked before the dictionary lookup, and InputLetters is filled 1-based with
  // one letter per slot.
  BadWord = InputLen < MinWordLen || InputLen > MaxWordLen;
  if (!BadWord) {
    for (std::int16_t k = 1; k <= InputLen; ++k)
      InputLetters[static_cast<std::size_t>(k)] = std::string(1, InputWord[static_cast<std::size_t>(k - 1)]);
    if (mdlArray::FindWord(Dezez, WordHash, InputWord) == -1) {
      blahplace.Caption = "Not a valid word";
      BadWord = true;
    }
  }
  notify();
  // A rejected word releases the lock here, since nothing was scored.
  if (BadWord) {
    ClearBadWord();
    InputLocked.word = false;
    notify();
    return;
  }
  // The position before the word is saved as the Back Up point.
  Savegame(true);
  LastWordLen = InputLen;
  // A game replaced while the word was in hand keeps its own state and locks.
  if (!FindAndScoreWord()) return;
  PlayWordSound();
  if (!FinishWord()) return;
  InputLocked.word = false;
  notify();
}

void Brel::ClearSelection() {
  ClickPath[0] = 0;
  txtInputWord.Caption.clear();
  for (Tile& t : Col) t.BackColor = kButtonFace;
  notify();
}

void Brel::emptyClickPath() {
  ClickPath[0] = 0;
  for (std::size_t k = 1; k < ClickPath.size(); ++k) ClickPath[k] = -1;
}

void Brel::abandonWord() {
  ++GameGeneration;  // the waits of a word in hand now report that its game is gone
  InputLocked.word = false;
  clearWordSearch();
  emptyClickPath();
  ClearSelection();
}

void Brel::ClearBadWord() {
  ClearSelection();
  BadWord = false;
}

void Brel::PlayWordSound() {
  const std::string& w = InputWord;
  if (w == "zub" || w == "zubwords") PlaySound(1);
  else if (w == "laugh" || w == "laughing") PlaySound(2);
  else if (w == "sigh" || w == "sighing") PlaySound(5);
}

}  // namespace zub
