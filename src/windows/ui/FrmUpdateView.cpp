/*
 * Builds the update window's status label, progress bar and three buttons over an FrmUpdate model,
 * wires each button to its model handler, and in sync() copies the model's state onto the widgets.
 */
#include "windows/ui/FrmUpdateView.h"

#include "platform/qt/ControlSync.h"
#include "platform/Twips.h"
#include "windows/ui/WindowWidgets.h"

namespace zub {

FrmUpdateView::FrmUpdateView(FrmUpdate& model, QWidget* parent) : FormView(model, parent), model_(model) {
  setFixedSize(twipsToPixels(model.Width), twipsToPixels(model.Height));
  label1_ = new ControlLabel(this);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  progress_ = new QProgressBar(this);
  progress_->setTextVisible(false);
  ok_ = new QPushButton(this);
  getnew_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(ok_, &QPushButton::clicked, this, [this] { model_.cmdOK_Click(); });
  connect(getnew_, &QPushButton::clicked, this, [this] { model_.getnew_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { model_.cancel_Click(); });
  sync();
}

void FrmUpdateView::sync() {
  FormView::sync();
  applyLabel(*label1_, model_.Label1);
  applyControl(*progress_, model_.ProgressBar1);
  // The range goes before the value because QProgressBar ignores a value outside its current
  // range: with Max raised from 100 to 500 and Value 300, setting the value first would lose it.
  progress_->setRange(model_.ProgressBar1.Min, model_.ProgressBar1.Max);
  progress_->setValue(model_.ProgressBar1.Value);
  applyButton(*ok_, model_.cmdOK);
  applyButton(*getnew_, model_.getnew);
  applyButton(*cancel_, model_.cancel);
}

}  // namespace zub
