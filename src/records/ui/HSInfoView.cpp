/*
 * Builds the entry window's widgets over its FrmHSinfo model and wires them both ways. Clicks and
 * keys go to the model's handlers, and sync copies each model control back onto its widget. Text
 * edited in a box reaches the model as Windows-1252 bytes.
 */
#include "records/ui/HSInfoView.h"

#include <QStyle>

#include "platform/qt/Fonts.h"
#include "platform/qt/TextCodec.h"

namespace zub {

HSInfoView::HSInfoView(FrmHSinfo& model, QWidget* parent) : FormView(model, parent), model_(model) {
  title_ = new ControlLabel(this);
  title_->setFont(gameFont(QStringLiteral("Times New Roman"), 14, true));
  image_ = new QLabel(this);
  image_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  nameLabel_ = new ControlLabel(this);
  quoteLabel_ = new ControlLabel(this);
  ok_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  namer_ = new KeyFilterBox(this);
  quote_ = new KeyFilterBox(this);

  connect(ok_, &QPushButton::clicked, this, [this] { model_.OKButton_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { model_.CancelButton_Click(); });
  // Typed keys reach the model's KeyPress handlers before the box inserts them. Pastes and other
  // edits arrive through the Change handlers as the whole new text.
  namer_->keyPress = [this](int& key) { model_.namer_KeyPress(key); };
  namer_->edited = [this](const QString& text) { model_.namer_Change(toCp1252(text)); };
  quote_->keyPress = [this](int& key) { model_.quote_KeyPress(key); };
  quote_->edited = [this](const QString& text) { model_.quote_Change(toCp1252(text)); };

  // Tab moves from OK to Cancel, then to the name box and then to the quote box.
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, namer_);
  setTabOrder(namer_, quote_);
  sync();
}

void HSInfoView::showEvent(QShowEvent* event) {
  FormView::showEvent(event);
  ok_->setFocus(Qt::OtherFocusReason);  // Enter at once presses OK
}

void HSInfoView::sync() {
  applyLabel(*title_, model_.Label3);
  applyControl(*image_, model_.Image1);
  applyLabel(*nameLabel_, model_.Label1);
  applyLabel(*quoteLabel_, model_.Label2);
  applyTextBox(*namer_, model_.namer);
  applyTextBox(*quote_, model_.quote);
  applyButton(*ok_, model_.OKButton);
  applyButton(*cancel_, model_.CancelButton);
  FormView::sync();
}

}  // namespace zub
