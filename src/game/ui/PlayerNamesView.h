#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "game/FrmPlayerNames.h"
#include "platform/qt/FormView.h"

namespace zub {

// The two-players window: two name boxes that empty when the player clicks or tabs into them.
// Its close box and Esc close it through the model's own road for them.
class PlayerNamesView : public FormView {
 public:
  explicit PlayerNamesView(FrmPlayerNames& model, QWidget* parent = nullptr);
  void sync() override;

  QLineEdit* nameBox(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void closeBox() override { model_.Form_QueryUnload(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmPlayerNames& model_;
  QPushButton* ok_;
  QPushButton* cancel_;
  std::array<QLineEdit*, 2> boxes_{};
};

}  // namespace zub
