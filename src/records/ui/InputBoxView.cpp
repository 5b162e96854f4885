/*
 * Builds the Qt input box over an InputBox model. Button clicks and each typed edit go straight to
 * the model's handlers as CP1252 text. sync copies the model's prompt, answer and buttons onto the
 * widgets. When the box is shown, the answer is focused and fully selected, so typing replaces it.
 */
#include "records/ui/InputBoxView.h"

#include "platform/qt/TextCodec.h"
#include "platform/qt/ControlSync.h"
#include "records/ui/KeyFilterBox.h"

namespace zub {

InputBoxView::InputBoxView(InputBox& model, QWidget* parent) : FormView(model, parent), model_(model) {
  prompt_ = new ControlLabel(this);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  prompt_->setWordWrap(true);
  answer_ = new QLineEdit(this);
  ok_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  ok_->setDefault(true);  // Enter in the answer box
  connect(ok_, &QPushButton::clicked, this, [this] { model_.OKButton_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { model_.CancelButton_Click(); });
  // textEdited fires only for the user's own edits, not for text set through sync, so refreshing
  // the answer box never echoes back into txtAnswer_Change.
  connect(answer_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.txtAnswer_Change(toCp1252(text)); });
  setTabOrder(answer_, ok_);
  setTabOrder(ok_, cancel_);
  // Runs once here so the widgets carry the model's captions and text before the first show.
  sync();
}

void InputBoxView::showEvent(QShowEvent* event) {
  FormView::showEvent(event);
  answer_->setFocus(Qt::OtherFocusReason);
  answer_->selectAll();
}

void InputBoxView::sync() {
  // The prompt's lines are joined by CR LF; the label breaks at each one.
  Label prompt = model_.lblPrompt;
  // Only a CR immediately followed by LF is dropped, so "a\r\nb" becomes "a\nb", while a lone CR
  // or a trailing CR is kept.
  prompt.Caption.clear();
  const std::string& text = model_.lblPrompt.Caption;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) prompt.Caption += text[i];
  applyLabel(*prompt_, prompt);
  applyTextBox(*answer_, model_.txtAnswer);
  applyButton(*ok_, model_.OKButton);
  applyButton(*cancel_, model_.CancelButton);
  FormView::sync();
}

}  // namespace zub
