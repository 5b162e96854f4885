#pragma once
// A modal question with one line of answer: a prompt, an answer box, OK and Cancel.
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Host.h"

namespace zub {

class InputBox : public Form {
 public:
  static constexpr int kClientWidth = 6195;  // twips
  static constexpr int kClientHeight = 2235;

  InputBox();

  // Loads the window with a prompt (lines joined by CR LF), a title and the answer box's text.
  void Open(const std::string& prompt, const std::string& title, const std::string& defaultText);
  void txtAnswer_Change(const std::string& text);
  void OKButton_Click();      // Result = the answer box's text
  void CancelButton_Click();  // Result = "" (also the close box and Esc)

  Label lblPrompt;
  Label txtAnswer;
  Label OKButton;
  Label CancelButton;

  std::string Result;
  bool Cancelled = true;
};

// Shows the input box modally and returns the answer; Cancel gives the empty text.
std::string AskInputBox(Host& host, InputBox& box, const std::string& prompt, const std::string& title,
                        const std::string& defaultText = "");

}  // namespace zub
