#pragma once
// The settings window "Zub! Options!": the player picks the stored settings; OK applies them and
// calls back into the main window for what shows at once, Cancel drops the picks.
#include <cstdint>
#include <string>

#include "options/OptionControls.h"
#include "options/OptionsContext.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace zub {

class FrmOptions : public Form {
 public:
  static constexpr int kClientWidth = 4305;  // twips
  static constexpr int kClientHeight = 5610;
  static constexpr int kHourglass = 11;  // MousePointer while the dictionary reloads

  // Builds the controls and runs Form_Load.
  explicit FrmOptions(const OptionsContext& context);
  FrmOptions(const FrmOptions&) = delete;
  FrmOptions& operator=(const FrmOptions&) = delete;

  // Marks the installed languages and selects every option from the settings, running the
  // handlers as the selections happen (what the Settings menu command does before showing).
  void SetFromSettings();
  void MarkInstalledLanguages();

  void Form_Load();
  void Form_Activate();

  void langs_Click(std::int16_t index);
  void fontop_Click(std::int16_t index) { FontPick = index; }
  void soundop_Click(std::int16_t index) { SoundPick = index; }
  void playop_Click(std::int16_t index);
  void timeop_Click(std::int16_t index);
  void opSW_Click(std::int16_t index) { SaveDezezPick = index; }
  void ShowTurnTime();

  // The turn-seconds box: a new text runs Text1_Change, from code and from typing alike.
  void SetText1(const std::string& text);
  void Text1_Change();
  void SetBackcombo(int index) { backcombo.ListIndex = index; }
  void SetVslider(int value) { Vslider.Value = value; }

  void cmdReloadDict_Click();
  void cmdEditDict_Click();
  void cmdViewDezez_Click();
  void cmdClearDezez_Click();
  void cmdOK_Click();
  void cmdCancel_Click();  // also Esc and the close box

  // --- Controls (places in twips, inside their frame)
  Label Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8, frmSaveDezez;
  OptionGroup langs{10, [this](std::int16_t i) { langs_Click(i); }};
  OptionGroup fontop{3, [this](std::int16_t i) { fontop_Click(i); }};
  OptionGroup soundop{2, [this](std::int16_t i) { soundop_Click(i); }};
  OptionGroup playop{2, [this](std::int16_t i) { playop_Click(i); }};
  OptionGroup timeop{2, [this](std::int16_t i) { timeop_Click(i); }};
  OptionGroup opSW{2, [this](std::int16_t i) { opSW_Click(i); }};
  Label Text1, Label1, Label2, Label3;
  ComboBox backcombo;
  Slider Vslider;
  Label cmdEditDict, cmdReloadDict, cmdViewDezez, cmdClearDezez, cmdOK, cmdCancel;
  std::string cmdViewDezezToolTip;
  int MousePointer = 0;  // 0 the default arrow, kHourglass while busy

  // --- The window's own state
  std::int16_t LangAtOpen = 0;
  std::int16_t FontAtOpen = 0;
  std::int16_t PlayersAtOpen = 1;
  std::int16_t LangPick = 0;
  std::int16_t FontPick = 0;
  std::int16_t SoundPick = 0;
  std::int16_t PlayersPick = 1;
  std::int16_t TimedPick = 0;
  std::int16_t SaveDezezPick = 0;
  bool DictReloaded = false;
  bool Busy = false;

 private:
  bool attackRunning() const;

  OptionsContext ctx_;
};

// The main window's Settings menu command: fills a fresh settings window and shows it modally;
// returns when it has closed.
void mnuOpPage_Click(const OptionsContext& context);

}  // namespace zub
