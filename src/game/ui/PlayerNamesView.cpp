/*
 * Builds the two-players dialog over its model: a caption label, OK and Cancel buttons and two
 * name boxes, each wired straight to a model handler. Typing writes a box's text into the model as
 * Windows-1252, sync pushes the model back onto the widgets, and an event filter on the boxes
 * turns focus moves and Enter into the model's got-focus and key-press handlers.
 */
#include "game/ui/PlayerNamesView.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/qt/ControlSync.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/TextCodec.h"

namespace zub {

PlayerNamesView::PlayerNamesView(FrmPlayerNames& model, QWidget* parent) : FormView(model, parent), model_(model) {
  const QFont bookman = gameFont(QStringLiteral("Bookman Old Style"), 9);
  ok_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  auto* label = new ControlLabel(this);
  label->setFont(bookman);
  applyLabel(*label, model_.Label1);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    auto* box = new QLineEdit(this);
    box->setFont(bookman);
    box->installEventFilter(this);
    const int index = static_cast<int>(i);
    // Only textEdited is caught, so text that sync puts into a box is not written back into the
    // model.
    connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      model_.playernames[static_cast<std::size_t>(index)].Caption = toCp1252(text);
    });
    boxes_[i] = box;
  }
  connect(ok_, &QPushButton::clicked, this, [this] { model_.OKButton_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { model_.CancelButton_Click(); });
  // The tab order runs OK, Cancel, first box, second box.
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, boxes_[0]);
  setTabOrder(boxes_[0], boxes_[1]);
  // sync runs once after all the wiring, so the widgets open showing the model's state.
  sync();
  ok_->setFocus();
}

void PlayerNamesView::sync() {
  FormView::sync();
  applyButton(*ok_, model_.OKButton);
  applyButton(*cancel_, model_.CancelButton);
  for (std::size_t i = 0; i < boxes_.size(); ++i) applyTextBox(*boxes_[i], model_.playernames[i]);
}

bool PlayerNamesView::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (watched != boxes_[i]) continue;
    const int index = static_cast<int>(i);
    if (event->type() == QEvent::FocusIn) {
      // The box comes back with the window or after a menu: that is no move into the box.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        model_.playernames_GotFocus(index);
    } else if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        model_.playernames_KeyPress(index, 13);
        return true;  // a box does nothing with Enter itself
      }
    }
  }
  // Every other event, and every event of any other object, goes on to FormView.
  return FormView::eventFilter(watched, event);
}

}  // namespace zub
