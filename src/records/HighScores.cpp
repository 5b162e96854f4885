#include "records/HighScores.h"

#include "platform/FileIO.h"

namespace zub {

HighScores::HighScores(Host& host, std::filesystem::path folder, SoundHook playSound)
    : host_(host), folder_(std::move(folder)), playSound_(std::move(playSound)) {
  frmHSinfo.PlaySound = [this](std::int16_t sound) {
    if (playSound_) playSound_(sound);
  };
}

bool HighScores::CheckHighScore(std::int16_t score, const HighScoreGame& game) {
  const std::int16_t list = HighScoreListNumber(game.TwoPlayer, game.TimedGame, game.BoardMode);
  LoadHighScores(list);
  frmHighScore.Load();
  frmHighScore.sizelabel.Caption = HighScoreCaption(list);
  if (score == kViewCall) return false;  // whatever a hand-edited file holds, the menu asks nothing

  int place = 0;
  for (int i = 1; i <= HighScoreList::kTopTen && place == 0; ++i)
    if (score > scores.HSScores[static_cast<std::size_t>(i)]) place = i;

  if (place > 0) {
    for (int i = HighScoreList::kTopTen - 1; i >= place; --i) {
      const auto from = static_cast<std::size_t>(i);
      scores.set(i + 1, scores.HSNames[from], scores.HSScores[from], scores.HSQuotes[from]);
    }
    askForEntry(score, game);
    scores.set(place, EnteredName, score, EnteredQuote);
    if (game.BestWordScore > scores.HSScores[HighScoreList::kHighWord])
      scores.set(HighScoreList::kHighWord, EnteredName, game.BestWordScore, game.BestWord);
    SaveHighScores(list);
    ShowHighScores();
    return true;
  }

  if (game.BestWordScore > scores.HSScores[HighScoreList::kHighWord]) {
    EnteredName = AskInputBox(host_, highWordBox, kHighWordPrompt, kHighWordTitle);
    scores.set(HighScoreList::kHighWord, EnteredName, game.BestWordScore, game.BestWord);
    SaveHighScores(list);
    ShowHighScores();
  }
  return false;
}

void HighScores::askForEntry(std::int16_t score, const HighScoreGame& game) {
  frmHSinfo.Load();
  const bool firstPlayer = game.TwoPlayer && score == game.Score;
  frmHSinfo.namer.Caption = FileSafeField(game.PlayerNames[firstPlayer ? 1 : 2]);
  frmHSinfo.quote.Caption.clear();
  host_.showModal(frmHSinfo);
  if (frmHSinfo.Loaded) frmHSinfo.Unload();  // the next opening starts afresh
  EnteredName = frmHSinfo.EnteredName;
  EnteredQuote = frmHSinfo.EnteredQuote;
}

void HighScores::ShowCurrentHighScores(const HighScoreGame& game) {
  CheckHighScore(kViewCall, game);
  ShowHighScores();
}

void HighScores::ShowHighScores() {
  frmHighScore.Load();
  for (std::size_t i = 1; i <= HighScoreList::kHighWord; ++i) {
    frmHighScore.lblName[i].Caption = scores.HSNames[i];
    frmHighScore.lblScore[i].Caption = std::to_string(scores.HSScores[i]);
    frmHighScore.lblquote[i].Caption = scores.HSQuotes[i];
  }
  host_.showModal(frmHighScore);
  if (frmHighScore.Loaded) frmHighScore.Unload();
}

void HighScores::LoadHighScores(std::int16_t list) {
  const std::filesystem::path path = folder_ / HighScoreFileName(list);
  std::string text;
  const ReadStatus status = readWholeFile(path, text);
  unreadable_ = false;
  if (status == ReadStatus::OpenFailed) {
    // The default records serve this game whenever the file cannot be opened.
    text = kNewHighScoreFile;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
      // A list's file comes into being the first time the list is loaded.
      (void)writeFileAtomically(path, kNewHighScoreFile);
    } else {
      unreadable_ = true;  // whatever stands there is not written over
    }
  } else if (status == ReadStatus::ReadFailed) {
    unreadable_ = true;  // the lines read so far still count
  }
  scores = ParseHighScoreText(text);
}

void HighScores::SaveHighScores(std::int16_t list) {
  MakeFileSafe(scores);
  if (unreadable_) return;
  // A failed write leaves the old file whole; the game goes on either way.
  (void)writeFileAtomically(folder_ / HighScoreFileName(list), HighScoreText(scores));
}

}  // namespace zub
