/*
 * Declares the Qt view of the update window over an FrmUpdate model, gives access to each of its
 * widgets, and makes closing the window from its frame count as pressing cancel.
 */
#pragma once
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/qt/ControlLabel.h"
#include "platform/qt/FormView.h"
#include "windows/FrmUpdate.h"

namespace zub {

// Draws the update window: status text, progress bar and its three buttons.
class FrmUpdateView : public FormView {
 public:
  explicit FrmUpdateView(FrmUpdate& model, QWidget* parent = nullptr);
  void sync() override;

  QLabel* status() const { return label1_; }
  QProgressBar* progress() const { return progress_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* getNewButton() const { return getnew_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void closeBox() override { model_.cancel_Click(); }

 private:
  // This is a reference, so the model must outlive the view.
  FrmUpdate& model_;
  ControlLabel* label1_;
  QProgressBar* progress_;
  QPushButton *ok_, *getnew_, *cancel_;
};

}  // namespace zub
