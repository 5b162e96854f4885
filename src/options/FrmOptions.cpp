/*
 * Implements the settings window's model. The constructor lays out frames, option groups and
 * buttons in twips, then SetFromSettings and Form_Activate copy the stored settings into the
 * controls and record the values at opening. The click handlers keep the player's choices in the
 * Pick fields, and cmdOK_Click writes them back to the shared settings and calls the main window's
 * callbacks. All outside effects go through the context: message boxes and event pumping on the
 * host, the shell, file checks in the game folder and callbacks that may be empty.
 */
#include "options/FrmOptions.h"

#include <array>
#include <cstdint>
#include <system_error>

#include "dictionary/Languages.h"
#include "options/TurnSeconds.h"
#include "platform/FileIO.h"

namespace zub {
namespace {

constexpr int kFrameWidth = 2055;
constexpr int kOptionHeight = 255;
constexpr const char* kWordsFile = "wordsfound.txt";
constexpr const char* kEnglishDictionary = "eng_dict.txt";
// The largest real dictionary has a few megabytes.
constexpr std::int64_t kDictionaryMaxBytes = std::int64_t{32} << 20;

void place(Label& control, const char* caption, int left, int top, int width, int height) {
  control.Caption = caption;
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
}

void frame(Label& control, const char* caption, int left, int top, int height) {
  place(control, caption, left, top, kFrameWidth, height);
}

void option(OptionGroup& group, std::size_t index, const char* caption, int left, int top, int width) {
  place(group[index], caption, left, top, width, kOptionHeight);
}

void call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

FrmOptions::FrmOptions(const OptionsContext& context) : ctx_(context) {
  Caption = "Zub! Options!";
  Width = kClientWidth;
  Height = kClientHeight;

  frame(Frame1, "Language", 0, 0, 2895);
  // Language buttons stack 240 twips apart from top 360, so button 2 sits at top 840.
  for (std::size_t i = 0; i < langs.size(); ++i)
    option(langs, i, kLanguages[i].name, 240, 360 + 240 * static_cast<int>(i), 1695);

  frame(Frame4, "Players", 0, 2880, 1095);
  option(playop, 0, "One", 240, 360, 735);
  option(playop, 1, "Two", 1080, 360, 855);
  place(Text1, "", 240, 720, 975, 285);
  place(Label1, "secs", 1320, 720, 495, kOptionHeight);

  frame(Frame6, "Timed Game", 0, 3960, 615);
  // Since the index is the stored value, timeop and opSW place their On button, index 1, before
  // Off, index 0.
  option(timeop, 1, "On", 240, 240, 615);
  option(timeop, 0, "Off", 960, 240, 855);

  frame(Frame8, "Dictionary", 0, 4680, 855);
  place(cmdEditDict, "Edit", 120, 360, 735, 375);
  place(cmdReloadDict, "Reload", 960, 360, 975, 375);

  frame(Frame2, "Font Size", 2160, 0, 1215);
  option(fontop, 0, "Normal", 240, 360, 1695);
  option(fontop, 1, "Large", 240, 600, 1695);
  option(fontop, 2, "Extra Large", 240, 840, 1695);

  frame(Frame3, "Sounds", 2160, 1200, 615);
  option(soundop, 0, "On", 240, 240, 735);
  option(soundop, 1, "Off", 1080, 240, 855);

  frame(Frame5, "Backgrounds", 2160, 1800, 855);
  place(backcombo, "", 120, 360, 1935, 315);
  backcombo.List = {"Random",        "Butterfly",   "Horses",      "Green Bee",     "Ice Climbers", "Windmill",
                    "White Fuzzy",   "Yellow Spider", "Green Rings", "Purple Flower", "Grey Bricks!"};

  frame(Frame7, "Vowels", 2160, 2760, 1095);
  place(Vslider, "", 120, 240, 1815, 435);
  place(Label2, "Less", 120, 720, 495, kOptionHeight);
  place(Label3, "More", 1440, 720, 495, kOptionHeight);

  frame(frmSaveDezez, "Save Dezez to File", 2160, 3840, 1095);
  option(opSW, 1, "On", 120, 360, 735);
  option(opSW, 0, "Off", 120, 720, 735);
  place(cmdViewDezez, "View", 960, 270, 975, 375);
  cmdViewDezezToolTip = "View Word File";
  place(cmdClearDezez, "Clear", 960, 660, 975, 375);

  place(cmdOK, "OK", 2160, 5040, 1095, 495);
  place(cmdCancel, "Cancel", 3360, 5040, 855, 495);

  Form_Load();
}

// The view centres the window on the screen when it is built.
void FrmOptions::Form_Load() { Busy = false; }

void FrmOptions::MarkInstalledLanguages() {
  // A language counts as installed when its dictionary file exists in the game folder; bold marks
  // it, and langs_Click tests that mark rather than the file.
  for (std::size_t n = 0; n < langs.size(); ++n)
    if (fileExists(ctx_.folder / DictFileName(static_cast<std::int16_t>(n)))) langs[n].FontBold = true;
}

bool FrmOptions::attackRunning() const { return ctx_.game.BoardMode == 4 && !ctx_.game.GameOver; }

void FrmOptions::SetFromSettings() {
  const Settings& s = ctx_.settings;
  MarkInstalledLanguages();
  // Declining the download offered for a missing current dictionary must keep that language.
  LangPick = s.LangIndex;
  langs.Select(s.LangIndex);
  soundop.Select(s.SoundChoice);
  fontop.Select(s.FontChoice);
  // playop.Select runs ShowTurnTime, which hides the seconds box while no timed option is set;
  // with two players and TimedGame 0 the box shown here is hidden again when timeop.Select(0)
  // runs, so it stays only in a timed game.
  if (ctx_.game.TwoPlayer) {
    playop.Select(1);
    Text1.Visible = Label1.Visible = true;
  } else {
    playop.Select(0);
    Text1.Visible = Label1.Visible = false;
  }
  // A stored background outside the list leaves ListIndex at -1, and cmdOK_Click then keeps the
  // stored choice.
  if (s.BackChoice >= 0 && static_cast<std::size_t>(s.BackChoice) < backcombo.List.size())
    backcombo.ListIndex = s.BackChoice;
  // SetText1 runs Text1_Change only when the text differs, and that writes the parsed turn length
  // straight into the settings.
  SetText1(std::to_string(s.TurnLength));
  timeop.Select(s.TimedGame);
  // While attackRunning holds, every timed and players button is disabled, so Click ignores them;
  // Select by code still works.
  if (attackRunning())
    for (OptionGroup* group : {&timeop, &playop})
      for (std::size_t i = 0; i < group->size(); ++i) (*group)[i].Enabled = false;
  opSW.Select(s.SaveDezez);
  notify();
}

void FrmOptions::Form_Activate() {
  const Settings& s = ctx_.settings;
  // cmdOK_Click compares the picks against these at-open values to decide whether to demand a
  // dictionary reload, toggle the players or lay out the board again.
  LangAtOpen = s.LangIndex;
  FontAtOpen = s.FontChoice;
  PlayersAtOpen = ctx_.game.TwoPlayer ? 2 : 1;
  Vslider.Value = s.VowelAdjust;
  opSW.Select(s.SaveDezez);
  notify();
}

void FrmOptions::playop_Click(std::int16_t index) {
  PlayersPick = static_cast<std::int16_t>(index + 1);
  ShowTurnTime();
}

void FrmOptions::timeop_Click(std::int16_t index) {
  TimedPick = index;
  ShowTurnTime();
}

void FrmOptions::ShowTurnTime() {
  const bool shown = PlayersPick == 2 && timeop[1].Value;
  Label1.Visible = shown;
  Text1.Visible = shown;
}

void FrmOptions::SetText1(const std::string& text) {
  if (Text1.Caption == text) return;
  Text1.Caption = text;
  Text1_Change();
}

void FrmOptions::Text1_Change() { ctx_.settings.TurnLength = TurnLengthFromText(Text1.Caption); }

void FrmOptions::langs_Click(std::int16_t index) {
  // An installed language is picked at once; DictReloaded goes false, so OK asks for a reload
  // before it accepts the new language.
  if (langs[static_cast<std::size_t>(index)].FontBold) {
    DictReloaded = false;
    LangPick = index;
    return;
  }
  if (ctx_.host.messageBox("You do not have this language installed. Do you want to install it now?",
                           MsgButtons::YesNo, MsgIcon::None, "Download Language?") != MsgResult::Yes)
    return;
  if (!ctx_.callbacks.DownloadFile) return;
  // Trailing slashes are trimmed so the server joins the path with exactly one slash before
  // zub/langs/ and the file name.
  std::string server = ctx_.updateServer;
  while (!server.empty() && server.back() == '/') server.pop_back();
  const std::string url = server + "/zub/langs/" + DictFileName(index);
  // A failed download, like an empty DownloadFile callback or a declined offer, leaves the
  // language unmarked and LangPick unchanged.
  if (!ctx_.callbacks.DownloadFile(url, ctx_.folder, kDictionaryMaxBytes)) return;
  ctx_.host.messageBox("File downloaded successfully.");
  langs[static_cast<std::size_t>(index)].FontBold = true;
  LangPick = index;
  notify();
}

void FrmOptions::cmdReloadDict_Click() {
  if (Busy) return;
  // The reload loads the language in the settings, so a new pick is stored there first.
  if (LangPick != LangAtOpen) ctx_.settings.LangIndex = LangPick;
  MousePointer = kHourglass;
  Busy = true;
  notify();
  const bool goesOn = ctx_.callbacks.LoadDezez ? ctx_.callbacks.LoadDezez() : true;
  DictReloaded = true;
  Busy = false;
  MousePointer = 0;
  if (!goesOn) {  // the program is ending: nothing more may run
    Unload();
    return;
  }
  notify();
  ctx_.host.doEvents();
}

void FrmOptions::cmdEditDict_Click() {
  if (fileExists(ctx_.folder / kEnglishDictionary)) ctx_.shell.open(ctx_.folder / kEnglishDictionary);
}

void FrmOptions::cmdViewDezez_Click() {
  ctx_.shell.open(ctx_.folder / kWordsFile);
  ctx_.host.doEvents();
}

void FrmOptions::cmdClearDezez_Click() {
  if (!fileExists(ctx_.folder / kWordsFile)) return;
  std::error_code ignored;  // a file that cannot be deleted simply stays
  std::filesystem::remove(ctx_.folder / kWordsFile, ignored);
}

void FrmOptions::cmdOK_Click() {
  if (Busy) return;
  Settings& s = ctx_.settings;
  s.SaveDezez = SaveDezezPick;
  s.LangIndex = LangPick;
  // A changed language needs a reload first; the message returns without closing the window, with
  // SaveDezez and LangIndex already written.
  if (LangPick != LangAtOpen && !DictReloaded) {
    ctx_.host.messageBox("Click Reload Dictionary to load the new language.");
    return;
  }
  const std::int16_t oldBack = s.BackChoice;
  if (backcombo.ListIndex >= 0) s.BackChoice = static_cast<std::int16_t>(backcombo.ListIndex);
  // The background is repainted only when the chosen entry changed the stored choice.
  if (s.BackChoice != oldBack) call(ctx_.callbacks.PaintBackground);
  s.FontChoice = FontPick;  // the scale and the sound switch follow from the choices
  s.SoundChoice = SoundPick;
  s.TimedGame = TimedPick;
  s.VowelAdjust = static_cast<std::int16_t>(Vslider.Value);
  if (PlayersPick != PlayersAtOpen) {
    ctx_.game.TwoPlayer = PlayersPick != 2;  // the toggle lands on the picked mode
    call(ctx_.callbacks.TwoPlayerToggle);
  }
  // Settings are saved before the timed mode is applied, and the board is laid out again only when
  // the font size changed.
  call(ctx_.callbacks.SaveSettings);
  call(ctx_.callbacks.ApplyTimedMode);
  if (s.FontChoice != FontAtOpen) call(ctx_.callbacks.LayoutBoard);
  Unload();
}

void FrmOptions::cmdCancel_Click() { Unload(); }

void mnuOpPage_Click(const OptionsContext& context) {
  // The form lives on this stack frame, so it is destroyed once showModal has returned.
  FrmOptions form(context);
  form.SetFromSettings();
  form.Form_Activate();
  context.host.showModal(form);
}

}  // namespace zub
