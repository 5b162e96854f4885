#pragma once
#include <QLineEdit>
#include <functional>

namespace zub {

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
