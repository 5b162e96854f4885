/*
 * Brings the game up and takes it down. Form_Load shows the splash, and InitApp applies the saved
 * settings and fixed board sizes. LoadDezez then reads the language's word file while the nine
 * title letters fly in, sorts the words and builds their hash, and only then shows the main window
 * so a game can start. A missing or empty word file ends the program instead. Form_Unload saves
 * the settings, stops both timers and ends the program.
 */
#include "game/Brel.h"

#include <optional>

#include "dictionary/DictionaryReader.h"
#include "dictionary/Languages.h"
#include "dictionary/WordSort.h"
#include "game/TitleFrameClock.h"
#include "platform/VbMath.h"
#include "records/SettingsFile.h"

namespace zub {

void Brel::Form_Load() {
  frmSplash.Form_Load();
  Visible = false;  // the splash stands alone until the dictionary is in
  notify();
  InitApp();
  // On failure MissingDictionary has already called Form_Unload, so returning here keeps NewGame
  // from running on an empty word list.
  if (!LoadDezez(true)) return;
  NewGame();
}

void Brel::InitApp() {
  const SettingsRoad road = LoadSettings(folder_, settings);
  game.BackIndex = settings.BackChoice;
  mnuPause.Enabled = settings.TimedGame == 1;
  if (road == SettingsRoad::Defaults) {
    game.BoardMode = 3;
    game.Difficulty = 1;
  }
  random_.Randomize(host_.timeOfDay());
  AnimSteps = 20;
  ColMax = 9;
  TileStride = 13;
  TileMax = 129;
  game.BoardMode = settings.BoardChoice;
  resizer();
  ShowDifficultyChecks();
  ShowBoardSizeChecks();
  LastWordLen = 0;
  game.CurPlayer = 1;
  OnePlayerPanel();
}

bool Brel::LoadDezez(bool firsttime) {
  if (!firsttime) {
    // A reload for another language drops the old words and hash before reading the new file.
    Dezez.clear();
    WordHash.clear();
  }
  MinWordLen = 3;
  MaxWordLen = kMaxWordLen;
  TitleDelay = 4;
  const Language& language = languageOf(settings.LangIndex);
  Caption = language.caption;
  MinWordLen = language.minWordLen;
  notify();

  std::int16_t frame = 0;
  if (firsttime) {
    InitTitleAnimation();
    AnimateTitle(frame);
  }

  std::optional<TitleFrameClock> frameClock;  // only the start-up load is animated
  if (firsttime) frameClock.emplace(host_);
  const std::int16_t lastFrame = lastTitleFrame();
  const WordFileStatus status =
      ReadWordFile(folder_ / language.file, static_cast<std::size_t>(MinWordLen), Dezez, [&] {
        // Frames advance only when the clock says one is due, and never past lastFrame; a later
        // load, with no clock, draws nothing.
        if (!frameClock || frame >= lastFrame || !frameClock->entryRead()) return;
        ++frame;
        AnimateTitle(frame);
      });
  if (status != WordFileStatus::Loaded) {  // a file with no word is as good as none
    MissingDictionary(language.file);
    return false;
  }

  if (firsttime) {
    // A fast read may end early in the flight, so the last frame puts every letter on its target
    // at once.
    AnimateTitle(lastFrame);
    frmSplash.loading.Visible = false;
    frmSplash.notify();
  }
  mdlArray::SortDezez(Dezez);
  mdlArray::BuildWordHash(Dezez, WordHash);
  if (firsttime) {
    Visible = true;
    notify();
    frmSplash.Hide();
    frmSplash.Unload();
  }
  return true;
}

void Brel::MissingDictionary(const std::string& file) {
  host_.messageBox("You are missing the required dictionary file :" + file);
  // Falls back to language 0 and saves that, so the next start looks for that language's
  // dictionary.
  settings.LangIndex = 0;
  SaveSettingsNow();
  host_.messageBox("Please ensure that eng_dict.txt is in the same directory as the Zub!Dezez.exe and restart.");
  Form_Unload();
}

void Brel::InitTitleAnimation() {
  Visible = false;
  notify();
  TitleTargetY = 1320;
  for (std::size_t i = 0; i < 9; ++i) {
    TitleTargetX[i] = static_cast<std::int16_t>(i * 720 + 340);
    TitleStartX[i] = static_cast<std::int16_t>(random_.RandomInt(8800) - 1500);
    TitleStartY[i] = static_cast<std::int16_t>(random_.RandomInt(8900) - 1500);
    // Per-frame step, rounded. Letter 0 aims at X 340; from a start X of -1500 that is (340 +
    // 1500) / 20 = 92 twips a frame, with AnimSteps 20.
    TitleStepY[i] = static_cast<std::int16_t>(roundHalfEven(double(TitleTargetY - TitleStartY[i]) / AnimSteps));
    TitleStepX[i] = static_cast<std::int16_t>(roundHalfEven(double(TitleTargetX[i] - TitleStartX[i]) / AnimSteps));
  }
}

void Brel::AnimateTitle(std::int16_t frame) {
  auto& letters = frmSplash.lblName;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    Label& l = letters[i];
    if (frame == 0) {
      l.Left = TitleStartX[i];
      l.Top = TitleStartY[i];
      l.Visible = true;
      continue;
    }
    // Letter i waits TitleDelay * i frames: with TitleDelay 4, letter 3 starts at frame 12 and
    // lands at frame 32. From lastTitleFrame on, every letter counts as landed.
    const int step = frame >= lastTitleFrame() ? AnimSteps : frame - TitleDelay * static_cast<int>(i);
    if (step < 0 || step > AnimSteps) continue;  // waiting, or already in place
    // Landing on the target itself, not on start plus steps, absorbs rounding: a 1845-twip gap
    // gives steps of 92, which reach only 1840.
    if (step == AnimSteps) {
      l.Left = TitleTargetX[i];
      l.Top = TitleTargetY;
    } else {
      l.Left = TitleStartX[i] + TitleStepX[i] * step;
      l.Top = TitleStartY[i] + TitleStepY[i] * step;
    }
  }
  frmSplash.notify();
  host_.doEvents();
}

void Brel::SaveSettingsNow() { SaveSettings(folder_, settings, game.Difficulty); }

void Brel::Form_Unload() {
  // Menu exit, the close box and termination all come here; once Unloaded is set, later calls
  // return at once.
  if (Unloaded) return;
  SaveSettingsNow();
  // From here the game stops: the waits of a handler in progress report it over for good, so
  // the handler returns at once, and neither timer ticks again.
  Unloaded = true;
  Timer1.Enabled = false;
  timer_ab.Enabled = false;
  Visible = false;
  if (frmSplash.Loaded) frmSplash.Unload();
  notify();
  host_.endProgram();
}

void Brel::Form_Terminate() { Form_Unload(); }

void Brel::mnuExit_Click() { Form_Unload(); }

}  // namespace zub
