/*
 * Builds the about window's Qt widgets over an FrmAbout model, sends their hover, click and
 * mouse-move events to the model's handlers, and copies the model's state back onto them in
 * sync().
 */
#include "windows/ui/FrmAboutView.h"

#include "platform/qt/ControlSync.h"
#include "platform/Twips.h"

namespace zub {

FrmAboutView::FrmAboutView(FrmAbout& model, QWidget* parent) : PlacedFormView(model, parent), model_(model) {
  setFixedSize(twipsToPixels(model.Width), twipsToPixels(model.Height));
  setBackColor(*this, 0xC0C0C0);
  setMouseTracking(true);
  imgzub_ = new Logo(this);
  downloads_ = new LinkLabel(this);
  update_ = new LinkLabel(this);
  downloads_->hovered = [this] { model_.downloads_MouseMove(); };
  update_->hovered = [this] { model_.update_MouseMove(); };
  downloads_->clicked = [this] { model_.downloads_Click(); };
  update_->clicked = [this] { model_.update_Click(); };
  ok_ = new QPushButton(this);
  connect(ok_, &QPushButton::clicked, this, [this] { model_.cmdOK_Click(); });
  // The widgets take the model's state at once, so they match it from construction on.
  sync();
}

void FrmAboutView::sync() {
  PlacedFormView::sync();
  applyControl(*imgzub_, model_.imgzub);
  applyLabel(*downloads_, model_.downloads);
  applyLabel(*update_, model_.update);
  applyButton(*ok_, model_.cmdOK);
}

// Moves over the window's own surface reach the model too, and the mouse tracking set above makes
// them arrive with no button held.
void FrmAboutView::mouseMoveEvent(QMouseEvent* event) {
  model_.Form_MouseMove();
  PlacedFormView::mouseMoveEvent(event);
}

}  // namespace zub
