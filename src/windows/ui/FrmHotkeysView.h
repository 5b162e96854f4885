#pragma once
#include <QLabel>
#include <QPushButton>
#include <array>

#include "windows/FrmHotkeys.h"
#include "windows/ui/WindowWidgets.h"

namespace zub {

// Draws the hot-keys card: the logo, nine rows of key and explanation, and its button.
class FrmHotkeysView : public PlacedFormView {
 public:
  explicit FrmHotkeysView(FrmHotkeys& model, QWidget* parent = nullptr);
  void sync() override;

  QLabel* label(int index) const { return scorelet_[static_cast<std::size_t>(index)]; }
  Logo* logo() const { return image1_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void keepKeysApart();

  FrmHotkeys& model_;
  Logo* image1_;
  std::array<ControlLabel*, 2 * FrmHotkeys::kRows> scorelet_{};
  QPushButton* ok_;
};

}  // namespace zub
