#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "game/FrmPlayerNames.h"
#include "platform/qt/FormView.h"

namespace zub {

// The two-players window: two name boxes that empty when they take the focus.
class PlayerNamesView : public FormView {
 public:
  explicit PlayerNamesView(FrmPlayerNames& model, QWidget* parent = nullptr);
  void sync() override;

  QLineEdit* nameBox(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeBox() override {}  // closed any other way, the window stores nothing

 private:
  FrmPlayerNames& model_;
  QPushButton* ok_;
  QPushButton* cancel_;
  std::array<QLineEdit*, 2> boxes_{};
};

}  // namespace zub
