#pragma once
// Draws an input box: the prompt, the answer box, OK (Enter) and Cancel (Esc, the close box).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/ControlLabel.h"
#include "platform/qt/FormView.h"
#include "records/InputBox.h"

namespace zub {

class InputBoxView : public FormView {
 public:
  explicit InputBoxView(InputBox& model, QWidget* parent = nullptr);
  void sync() override;

  QLabel* prompt() const { return prompt_; }
  QLineEdit* answerBox() const { return answer_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void closeBox() override { model_.CancelButton_Click(); }
  void showEvent(QShowEvent* event) override;

 private:
  InputBox& model_;
  ControlLabel* prompt_;
  QLineEdit* answer_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace zub
