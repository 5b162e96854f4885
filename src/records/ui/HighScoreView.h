/*
 * Declares the Qt view over the high-score model: ten row-number labels, name, score and quote
 * labels for each row, plus the size caption, High Word, "by" labels and an OK button. sync
 * overrides FormView's refresh, and the public accessors hand the widgets out by row.
 */
#pragma once
// Draws the list window: ten rows of name, score and quote, the High Word row and the caption.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/qt/ControlLabel.h"
#include "platform/qt/FormView.h"
#include "records/FrmHighScore.h"

namespace zub {

class HighScoreView : public FormView {
 public:
  explicit HighScoreView(FrmHighScore& model, QWidget* parent = nullptr);
  void sync() override;

  // None of these accessors checks its index. The caller must stay within each array: ten row
  // numbers, and twelve slots for names, scores and quotes.
  QLabel* rowNumber(int index) const { return rowNumbers_[static_cast<std::size_t>(index)]; }  // 0 to 9
  QLabel* nameLabel(int row) const { return names_[static_cast<std::size_t>(row)]; }  // 1 to 11
  QLabel* scoreLabel(int row) const { return scores_[static_cast<std::size_t>(row)]; }
  QLabel* quoteLabel(int row) const { return quotes_[static_cast<std::size_t>(row)]; }
  QLabel* sizeLabel() const { return sizelabel_; }
  QPushButton* okButton() const { return cmdOK_; }

 protected:
  // The window's close box runs the model's OK handler, so closing it and pressing OK take the
  // same path.
  void closeBox() override { model_.cmdOK_Click(); }

 private:
  ControlLabel* addLabel(const QFont& font);

  FrmHighScore& model_;
  std::array<ControlLabel*, 10> rowNumbers_{};
  std::array<ControlLabel*, 12> names_{}, scores_{}, quotes_{};
  ControlLabel* sizelabel_;
  ControlLabel* highWord_;
  ControlLabel* by_;
  QPushButton* cmdOK_;
};

}  // namespace zub
