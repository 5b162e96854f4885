#include "windows/ui/FrmHotkeysView.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/ControlSync.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"

namespace zub {

FrmHotkeysView::FrmHotkeysView(FrmHotkeys& model, QWidget* parent) : PlacedFormView(model, parent), model_(model) {
  setFixedSize(twipsToPixels(model.Width), twipsToPixels(model.Height));
  setBackColor(*this, 0xC0C0C0);
  image1_ = new Logo(this);
  const QFont font = gameFont(QString::fromLatin1(FrmHotkeys::kFontFamily), FrmHotkeys::kFontSize, false,
                              FrmHotkeys::kFontWeight);
  for (ControlLabel*& l : scorelet_) {
    l = new ControlLabel(this);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  ok_ = new QPushButton(this);
  connect(ok_, &QPushButton::clicked, this, [this] { model_.cmdOK_Click(); });
  sync();
}

void FrmHotkeysView::sync() {
  PlacedFormView::sync();
  applyControl(*image1_, model_.Image1);
  for (std::size_t i = 0; i < scorelet_.size(); ++i) applyLabel(*scorelet_[i], model_.scorelet[i]);
  keepKeysApart();
  applyButton(*ok_, model_.cmdOK);
}

// A key name that fills its label to the edge would run into its explanation, which begins where
// the key label ends; so the name's text ends a blank before the explanation, and a name too wide
// for that wraps, as the two-word names do.
void FrmHotkeysView::keepKeysApart() {
  for (std::size_t i = 0; i + 1 < scorelet_.size(); i += 2) {
    QLabel& key = *scorelet_[i];
    const QLabel& explanation = *scorelet_[i + 1];
    const int blank = QFontMetrics(key.font()).horizontalAdvance(QLatin1Char(' '));
    const int right = key.geometry().right() + 1 - explanation.x() + blank;
    const QMargins margins(0, 0, std::max(0, right), 0);
    if (key.contentsMargins() != margins) key.setContentsMargins(margins);
  }
}

}  // namespace zub
