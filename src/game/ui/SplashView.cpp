/*
 * Shows the start-up window as a frameless splash screen, sized from the model's twip constants
 * and centred on the primary screen. sync copies the nine letter labels, the loading and version
 * text and the window's visibility from the model, and paintEvent renders the SVG background
 * stretched over the whole widget.
 */
#include "game/ui/SplashView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/qt/ControlSync.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"

namespace zub {

SplashView::SplashView(FrmSplash& model, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), model_(model), background_(QStringLiteral(":/assets/splash.svg")) {
  setFixedSize(twipsToPixels(FrmSplash::kClientWidth), twipsToPixels(FrmSplash::kClientHeight));
  setWindowTitle(QStringLiteral("Zub!words"));
  for (auto& l : letters_) {
    l = new ControlLabel(this);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(gameFont(QStringLiteral("Arial"), 32.25, true));
  }
  loading_ = new ControlLabel(this);
  loading_->setFont(gameFont(QStringLiteral("Arial"), 8.25, true));
  version_ = new ControlLabel(this);
  version_->setFont(gameFont(QStringLiteral("Arial"), 12, true));
  // Without a primary screen the window keeps its default place.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  sync();
}

void SplashView::sync() {
  for (std::size_t i = 0; i < letters_.size(); ++i) applyLabel(*letters_[i], model_.lblName[i]);
  applyLabel(*loading_, model_.loading);
  applyLabel(*version_, model_.lblVersion);
  setVisible(model_.Visible);
}

void SplashView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  background_.render(&painter, rect());
}

}  // namespace zub
