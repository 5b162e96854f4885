#pragma once
#include <QAction>
#include <QMainWindow>
#include <functional>
#include <vector>

#include "game/Brel.h"

namespace zub {

// Draws the main window's model and forwards its menu commands and close box.
class BrelView : public QMainWindow {
 public:
  explicit BrelView(Brel& model, QWidget* parent = nullptr);
  void sync();

  // The action of a menu item, for tests.
  QAction* action(const MenuItem& item) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Bound {
    MenuItem* item;
    QAction* action;
  };
  QMenu* addMenu(const QString& title);
  void bind(QMenu* menu, MenuItem& item, std::function<void()> handler);

  Brel& model_;
  std::vector<Bound> actions_;
};

}  // namespace zub
