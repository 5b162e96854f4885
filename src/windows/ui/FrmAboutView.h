#pragma once
#include <QLabel>
#include <QPushButton>

#include "windows/FrmAbout.h"
#include "windows/ui/WindowWidgets.h"

namespace zub {

// Draws the about window: the logo, the two links that turn purple under the mouse, and OK.
class FrmAboutView : public PlacedFormView {
 public:
  explicit FrmAboutView(FrmAbout& model, QWidget* parent = nullptr);
  void sync() override;

  Logo* logo() const { return imgzub_; }
  LinkLabel* homePageLink() const { return downloads_; }
  LinkLabel* updateLink() const { return update_; }
  QPushButton* okButton() const { return ok_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  FrmAbout& model_;
  Logo* imgzub_;
  LinkLabel *downloads_, *update_;
  QPushButton* ok_;
};

}  // namespace zub
