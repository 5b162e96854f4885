/*
 * Builds the high-score window: a numbered column, and for each row from index 1 a name, a
 * right-aligned score and a quote, plus the caption, the High Word labels and an OK button. sync
 * copies the model's back colour and each label model onto its widget, and it sets the palette
 * only when it differs.
 */
#include "records/ui/HighScoreView.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/VbColors.h"
#include "platform/qt/ControlSync.h"
#include "records/ui/KeyFilterBox.h"

namespace zub {
namespace {
const QString kTimes = QStringLiteral("Times New Roman");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
}  // namespace

HighScoreView::HighScoreView(FrmHighScore& model, QWidget* parent) : FormView(model, parent), model_(model) {
  const QFont text = gameFont(kTimes, 10);
  const QFont numbers = gameFont(kSansSerif, 8);
  for (auto& l : rowNumbers_) l = addLabel(numbers);
  // Index 0 of names_, scores_ and quotes_ stays unset, matching the model arrays, which count
  // rows from 1. rowNumbers_ and Label1 are filled from index 0.
  for (std::size_t i = 1; i < names_.size(); ++i) {
    names_[i] = addLabel(text);
    scores_[i] = addLabel(numbers);
    scores_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    quotes_[i] = addLabel(text);
  }
  sizelabel_ = addLabel(gameFont(kTimes, 10, true));
  highWord_ = addLabel(numbers);
  by_ = addLabel(numbers);
  cmdOK_ = new QPushButton(this);
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { model_.cmdOK_Click(); });
  // Filling the background lets the Window colour that sync sets show behind the labels.
  setAutoFillBackground(true);
  sync();
}

ControlLabel* HighScoreView::addLabel(const QFont& font) {
  auto* l = new ControlLabel(this);
  l->setFont(font);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setContentsMargins(2, 0, 4, 0);  // neighbouring rows' fields meet edge to edge
  return l;
}

void HighScoreView::sync() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(model_.BackColor));
  if (palette != this->palette()) setPalette(palette);
  for (std::size_t k = 0; k < rowNumbers_.size(); ++k) applyLabel(*rowNumbers_[k], model_.Label1[k]);
  for (std::size_t i = 1; i < names_.size(); ++i) {
    applyLabel(*names_[i], model_.lblName[i]);
    applyLabel(*scores_[i], model_.lblScore[i]);
    applyLabel(*quotes_[i], model_.lblquote[i]);
  }
  applyLabel(*sizelabel_, model_.sizelabel);
  applyLabel(*highWord_, model_.Label3);
  applyLabel(*by_, model_.Label2);
  applyButton(*cmdOK_, model_.cmdOK);
  FormView::sync();
}

}  // namespace zub
