#pragma once
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "game/Brel.h"
#include "game/ui/Backgrounds.h"
#include "platform/qt/ControlLabel.h"
#include "platform/qt/ModelView.h"

namespace zub {

class BoardCanvas;

// Draws the main window's model (menus, background, tiles, side panel) and forwards its
// commands, clicks and close box to the model's handlers.
class BrelView : public QMainWindow, public ModelView {
 public:
  explicit BrelView(Brel& model, QWidget* parent = nullptr);
  ~BrelView() override;
  void sync() override;

  // For tests: the action of a menu item, a tile, the panel widgets.
  QAction* action(const MenuItem& item) const;
  QLabel* tile(int index) const { return tiles_[static_cast<std::size_t>(index)]; }
  QLabel* label(const Label& control) const;
  QPushButton* button(const Label& control) const;
  QLineEdit* entryBox() const { return entry_; }
  BoardCanvas* canvas() const { return canvas_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct BoundAction {
    MenuItem* item;
    QAction* action;
  };
  struct BoundLabel {
    const Label* model;
    ControlLabel* view;
  };
  struct BoundButton {
    const Label* model;
    QPushButton* view;
  };
  void buildMenus();
  void buildPanel();
  void bind(QMenu* menu, MenuItem& item, std::function<void()> handler);
  ControlLabel* addLabel(const Label& model, const char* family, int weight, Qt::Alignment align);
  QPushButton* addButton(const Label& model, std::function<void()> handler);
  void handled(const std::function<void()>& handler);
  void bindTimer(QTimer& timer, Timer& state, std::function<void()> handler);

  Brel& model_;
  Backgrounds backgrounds_;
  BoardCanvas* canvas_;
  std::array<QLabel*, 130> tiles_{};
  std::array<Tile, 130> shownTiles_{};  // what the tile labels show
  bool tilesShown_ = false;
  QLineEdit* entry_ = nullptr;
  std::vector<BoundAction> actions_;
  std::vector<BoundLabel> labels_;
  std::vector<BoundButton> buttons_;
  QTimer timer1_;
  QTimer timerAb_;
};

// The client area: the background picture, stretched to the window's outer size. The picture is
// rendered once per picture, size and pixel ratio and kept: every pause repaints the window, and
// rendering the drawing each time would cost several times the rest of the window.
class BoardCanvas : public QWidget {
 public:
  BoardCanvas(const Brel& model, const Backgrounds& backgrounds, QWidget* parent);
  // Takes the model's picture and window size; the canvas is painted again only when they changed.
  void follow();
  int paintedPicture() const { return painted_; }
  int pictureRenders() const { return renders_; }  // for tests: how often a picture was rendered

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A picture stretched to the window's outer size, in device pixels.
  struct Backdrop {
    int picture = -1;
    QSize size;
    qreal ratio = 1;  // device pixels to a pixel
    bool operator==(const Backdrop&) const = default;
  };
  const Brel& model_;
  const Backgrounds& backgrounds_;
  int picture_ = -1;  // the model's, as last followed
  QSize outer_;       // the window's outer size, in pixels
  Backdrop kept_;     // what pixmap_ holds, rendered at the first paint that needs it
  QPixmap pixmap_;
  int painted_ = -1;
  int renders_ = 0;
};

}  // namespace zub
