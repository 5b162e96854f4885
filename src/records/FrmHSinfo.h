#pragma once
// The entry window: asks a new top-ten scorer for a name and a quote.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace zub {

class FrmHSinfo : public Form {
 public:
  static constexpr const char* kCaption = "Zub!  ...a new High Score!";
  static constexpr int kClientWidth = 6030;  // twips
  static constexpr int kClientHeight = 2130;
  static constexpr const char* kCancelName = "Nobody";
  static constexpr const char* kCancelQuote = "zub!";
  static constexpr std::int16_t kOpeningSound = 3;

  FrmHSinfo();

  // Loads the window (running Form_Load) unless it is loaded.
  void Load();
  void Form_Load();  // empties the quote box and plays the high-score sound
  void OKButton_Click();
  void CancelButton_Click();
  // Typed keys: the code is set to 0 when the key is swallowed.
  void namer_KeyPress(int& keyAscii);
  void quote_KeyPress(int& keyAscii);  // Enter presses OK
  // Any other edit of the boxes (a paste, a cut); ":" ";" and line ends are dropped.
  void namer_Change(const std::string& text);
  void quote_Change(const std::string& text);

  Label Label3;   // "You have a High Score!!!"
  Label Image1;   // the small picture
  Label Label1;   // "Name:"
  Label namer;    // text box
  Label Label2;   // "Quote:"
  Label quote;    // text box
  Label OKButton;
  Label CancelButton;

  // The answers; until OK or Cancel is pressed they hold the Cancel answers, so a window closed
  // any other way counts as cancelled.
  std::string EnteredName = kCancelName;
  std::string EnteredQuote = kCancelQuote;

  std::function<void(std::int16_t)> PlaySound;

 private:
  void close();
};

}  // namespace zub
