#pragma once
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "windows/FrmHelp.h"
#include "windows/ui/WindowWidgets.h"

namespace zub {

// Draws the instructions window: the logo, the two topic lists, the topic's text and two buttons.
class FrmHelpView : public PlacedFormView {
 public:
  explicit FrmHelpView(FrmHelp& model, QWidget* parent = nullptr);
  void sync() override;

  QListWidget* list1() const { return list1_; }
  QListWidget* list2() const { return list2_; }
  QPlainTextEdit* text() const { return text1_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* hotKeysButton() const { return hotkeys_; }
  Logo* logo() const { return image1_; }

 private:
  void syncList(QListWidget& view, const ListBox& model);

  FrmHelp& model_;
  Logo* image1_;
  QListWidget *list1_, *list2_;
  QPlainTextEdit* text1_;
  QPushButton *ok_, *hotkeys_;
};

}  // namespace zub
