#pragma once
// Puts the records windows' control models on their widgets, and the text box that lets its
// window see and swallow typed keys.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "platform/Controls.h"

namespace zub {

// Place, size, enabled state and visibility.
void syncControl(QWidget& view, const Label& model);
// As syncControl, plus the text (always plain), the colours and the back style.
void syncLabel(QLabel& view, const Label& model);
void syncButton(QPushButton& view, const Label& model);
// The text box's text, when it differs (an edit the window refused is put back).
void syncTextBox(QLineEdit& view, const Label& model);

// A text box whose typed characters and Enter go to keyPress first: a code set to 0 there is
// swallowed. Enter never reaches the window. Every other edit (a paste, a cut) is reported
// through edited with the whole text.
class KeyFilterBox : public QLineEdit {
 public:
  explicit KeyFilterBox(QWidget* parent);
  std::function<void(int& keyAscii)> keyPress;
  std::function<void(const QString& text)> edited;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zub
