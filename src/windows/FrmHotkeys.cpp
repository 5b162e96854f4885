/*
 * Keeps the hot-keys card's state. The constructor lays out nine rows from a constant table, each
 * a key label and its explanation, with key colours cycling. Form_Load moves the card to the
 * instructions window's current position and centres OK. Show loads it only once per load and
 * shows it without blocking. OK, and destroying the card while loaded, both unload it.
 */
#include "windows/FrmHotkeys.h"

#include "windows/UnloadForm.h"

namespace zub {
namespace {

// One row of the card: the key or button text and its explanation.
struct HotkeyRow {
  const char* key;
  const char* explanation;
};

// The blanks inside the key texts line them up on the card.
constexpr std::array<HotkeyRow, FrmHotkeys::kRows> kHotkeyRows{{
    {"Enter Word", "Searches the board for the word that is currently in the Entry Box."},
    {"Clear Word", "Clears all text from the Entry Box."},
    {"   Give   Up", "Stops the current game and tests for a new High Score."},
    {"Back Up", "Backs up to right before the last correct word was entered."},
    {"  F8  Key", "Pauses the Game if playing with a timer."},
    {"Save Game", "Saves the game to a file.  Only one game can be saved at any time."},
    {" F2  Key", "Generates a new game with the current settings for Size/Level."},
    {"  Esc  Key", "Quickly Minimizes the game."},
    {"Two Players", "Toggles the two player mode. Players take turns to clear the board."},
}};

// Key texts run black, blue, magenta down the card.
constexpr std::array<VbColor, 3> kKeyColours{0x000000, 0xFF0000, 0xFF00FF};

}  // namespace

FrmHotkeys::FrmHotkeys(Host& host, const Form& instructions, ScreenInfo screen)
    : host_(host), instructions_(instructions), screen_(std::move(screen)) {
  Caption = "Hotkeys and Commands";
  Width = 5085;
  Height = 6825;
  Image1.Left = 720;
  Image1.Top = 120;
  Image1.Width = 3750;
  Image1.Height = 540;
  // Rows are 600 twips apart but 615 tall, so each overlaps the next by 15. Row 8 starts at 840 +
  // 4800 = 5640 and ends at 6255, above OK at 6480.
  for (int row = 0; row < kRows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    Label& key = scorelet[2 * r];
    Label& text = scorelet[2 * r + 1];
    key.Caption = kHotkeyRows[r].key;
    // The colours repeat every three rows: row 3 is black again and row 4 blue.
    key.ForeColor = kKeyColours[r % kKeyColours.size()];
    key.Left = 120;
    key.Width = 855;
    text.Caption = kHotkeyRows[r].explanation;
    text.Left = 960;
    text.Width = 3975;
    for (Label* l : {&key, &text}) {
      l->Top = 840 + 600 * row;
      l->Height = 615;
      l->BackColor = 0xE0E0E0;
      l->FontSize = kFontSize;
    }
  }
  cmdOK.Caption = "Zub!";
  cmdOK.Top = 6480;
  cmdOK.Width = 1095;
  cmdOK.Height = 300;
}

FrmHotkeys::~FrmHotkeys() {
  if (Loaded) UnloadForm(*this);  // the card closes with its owner
}

void FrmHotkeys::Show() {
  if (!Loaded) {
    Loaded = true;
    Form_Load();
  }
  host_.showModeless(*this);
}

void FrmHotkeys::Form_Load() {
  // The position is read at load time, so the instructions window must not yet have been moved
  // away. FrmHelp's Command1_Click hides it only after calling Show.
  Top = instructions_.Top;
  Left = instructions_.Left;
  const int outerWidth = Width + (screen_ ? screen_().FrameWidth : 0);
  // With no screen info the frame counts as 0, so OK's left edge is (5085 - 1095) / 2 = 1995.
  cmdOK.Left = (outerWidth - cmdOK.Width) / 2;
  notify();
}

void FrmHotkeys::cmdOK_Click() {
  Hide();
  UnloadForm(*this);
}

}  // namespace zub
