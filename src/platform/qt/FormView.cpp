#include "platform/qt/FormView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/Twips.h"
#include "platform/qt/FocusedButton.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/TextCodec.h"

namespace zub {

FormView::FormView(Form& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(dialogFont());
}

FormView::~FormView() = default;

void FormView::sync() {
  setWindowTitle(fromCp1252(form_.Caption));
  if (form_.Width > 0 && form_.Height > 0) {
    const QSize size(twipsToPixels(form_.Width), twipsToPixels(form_.Height));
    if (this->size() != size) resize(size);
  }
  if (!form_.Visible && isVisible()) hide();
}

void FormView::closeEvent(QCloseEvent* event) {
  if (form_.Visible) {
    closeBox();
    if (form_.Visible) {  // the window refused to close
      event->ignore();
      return;
    }
  }
  event->accept();
}

void FormView::reject() { close(); }

void FormView::setVisible(bool visible) {
  // A Qt dialog makes a button that once had the focus take Enter from every box afterwards, on
  // top of what the box does with it. Here Enter goes to the focused button only (keyPressEvent),
  // or to a button a window makes its default on purpose.
  if (visible)
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  QDialog::setVisible(visible);
}

void FormView::keyPressEvent(QKeyEvent* event) {
  if (enterPressesFocusedButton(*this, *event)) return;
  QDialog::keyPressEvent(event);
}

}  // namespace zub
