/*
 * Declares the start-up window's view, which holds its model by reference, an SVG renderer for the
 * background, nine letter labels and the loading and version labels; the accessors expose the
 * labels and whether the background loaded.
 */
#pragma once
#include <QLabel>
#include <QSvgRenderer>
#include <QWidget>
#include <array>

#include "game/FrmSplash.h"
#include "platform/qt/ControlLabel.h"
#include "platform/qt/ModelView.h"

namespace zub {

// Draws the start-up window's model: background, flying title letters, loading and version text.
class SplashView : public QWidget, public ModelView {
 public:
  explicit SplashView(FrmSplash& model, QWidget* parent = nullptr);
  void sync() override;

  QLabel* letter(int i) const { return letters_[static_cast<std::size_t>(i)]; }
  QLabel* loadingLabel() const { return loading_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FrmSplash& model_;
  QSvgRenderer background_;

 public:
  bool hasBackground() const { return background_.isValid(); }

 private:
  std::array<ControlLabel*, 9> letters_{};
  ControlLabel* loading_;
  ControlLabel* version_;
};

}  // namespace zub
