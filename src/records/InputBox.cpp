/*
 * Keeps the state of a one-line question window, placed in twips. Open fills the prompt, title and
 * answer text and loads the box, typing replaces the answer, and OK or Cancel settles Result and
 * Cancelled, then hides and unloads it.
 */
#include "records/InputBox.h"

#include "platform/Controls.h"

namespace zub {

InputBox::InputBox() {
  Width = kClientWidth;
  Height = kClientHeight;
  lblPrompt = placedLabel("", 120, 120, 4575, 1455);
  lblPrompt.BackStyle = 0;
  txtAnswer = placedLabel("", 120, 1740, 5955, 315);
  OKButton = placedLabel("OK", 4860, 120, 1215, 375);
  CancelButton = placedLabel("Cancel", 4860, 600, 1215, 375);
}

void InputBox::Open(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  Caption = title;
  lblPrompt.Caption = prompt;
  txtAnswer.Caption = defaultText;
  Result.clear();
  Cancelled = true;  // until OK is pressed
  Loaded = true;
}

void InputBox::txtAnswer_Change(const std::string& text) {
  txtAnswer.Caption = text;
  notify();
}

void InputBox::OKButton_Click() {
  Result = txtAnswer.Caption;
  Cancelled = false;
  Hide();
  Unload();
}

void InputBox::CancelButton_Click() {
  Result.clear();
  Cancelled = true;
  Hide();
  Unload();
}

std::string AskInputBox(Host& host, InputBox& box, const std::string& prompt, const std::string& title,
                        const std::string& defaultText) {
  box.Open(prompt, title, defaultText);
  host.showModal(box);
  // Tests Cancelled rather than Result, so an OK with an empty answer and a Cancel both give the
  // empty text.
  return box.Cancelled ? std::string() : box.Result;
}

}  // namespace zub
