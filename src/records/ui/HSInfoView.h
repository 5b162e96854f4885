/*
 * Holds the entry window's widgets, which the constructor creates as children of the window.
 * Accessors expose the two text boxes, both buttons and the picture, and the close box is answered
 * as Cancel.
 */
#pragma once
// Draws the entry window and passes its keys and clicks to the model.
#include <QLabel>
#include <QPushButton>

#include "platform/qt/ControlLabel.h"
#include "platform/qt/FormView.h"
#include "records/FrmHSinfo.h"
#include "platform/qt/ControlSync.h"
#include "records/ui/KeyFilterBox.h"

namespace zub {

class HSInfoView : public FormView {
 public:
  explicit HSInfoView(FrmHSinfo& model, QWidget* parent = nullptr);
  void sync() override;

  KeyFilterBox* nameBox() const { return namer_; }
  KeyFilterBox* quoteBox() const { return quote_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLabel* picture() const { return image_; }

 protected:
  // Closing through the close box runs the same model handler as the Cancel button.
  void closeBox() override { model_.CancelButton_Click(); }
  void showEvent(QShowEvent* event) override;

 private:
  FrmHSinfo& model_;
  ControlLabel* title_;
  QLabel* image_;
  ControlLabel* nameLabel_;
  ControlLabel* quoteLabel_;
  KeyFilterBox* namer_;
  KeyFilterBox* quote_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace zub
