#include "game/ui/BrelView.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "platform/qt/TextCodec.h"

namespace zub {

BrelView::BrelView(Brel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  setCentralWidget(new QWidget(this));
  resize(760, 600);

  QMenu* file = addMenu(QStringLiteral("&File"));
  bind(file, model_.mnuNewgame, [this] { model_.mnuNewgame_Click(); });
  bind(file, model_.mnuRestart, [] {});
  bind(file, model_.mnuSaveGame, [] {});
  bind(file, model_.mnuLoadGame, [] {});
  file->addSeparator();
  bind(file, model_.mnuExit, [this] { model_.mnuExit_Click(); });

  QMenu* options = addMenu(QStringLiteral("&Options"));
  bind(options, model_.mnuOpPage, [] {});
  bind(options, model_.mnuPause, [] {});
  bind(options, model_.mnuBacker, [] {});

  QMenu* difficulty = addMenu(QStringLiteral("&Difficulty"));
  bind(difficulty, model_.mnuEasy, [this] { model_.mnuEasy_Click(); });
  bind(difficulty, model_.mnuMedium, [this] { model_.mnuMedium_Click(); });
  bind(difficulty, model_.mnuHard, [this] { model_.mnuHard_Click(); });
  difficulty->addSeparator();
  bind(difficulty, model_.mnuKillMe, [this] { model_.mnuKillMe_Click(); });

  QMenu* size = addMenu(QStringLiteral("&Size"));
  bind(size, model_.mnuSBoard, [this] { model_.mnuSBoard_Click(); });
  bind(size, model_.mnuMBoard, [this] { model_.mnuMBoard_Click(); });
  bind(size, model_.mnuLBoard, [this] { model_.mnuLBoard_Click(); });
  size->addSeparator();
  bind(size, model_.mnuDirodBoy, [this] { model_.mnuDirodBoy_Click(); });

  QMenu* info = addMenu(QStringLiteral("&Info"));
  bind(info, model_.mnuInstruct, [] {});
  bind(info, model_.mnuHighScore, [] {});
  bind(info, model_.mnuDemo, [] {});
  bind(info, model_.mnuAbout, [] {});

  sync();
}

QMenu* BrelView::addMenu(const QString& title) { return menuBar()->addMenu(title); }

void BrelView::bind(QMenu* menu, MenuItem& item, std::function<void()> handler) {
  QAction* action = menu->addAction(QString());
  if (!item.Shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.Shortcut)));
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    handler();
    sync();
  });
  actions_.push_back({&item, action});
}

QAction* BrelView::action(const MenuItem& item) const {
  for (const Bound& b : actions_)
    if (b.item == &item) return b.action;
  return nullptr;
}

void BrelView::sync() {
  setWindowTitle(fromCp1252(model_.Caption));
  for (const Bound& b : actions_) {
    b.action->setText(fromCp1252(b.item->Caption));
    b.action->setCheckable(b.item->Checked || b.action->isCheckable());
    b.action->setChecked(b.item->Checked);
    b.action->setEnabled(b.item->Enabled);
    b.action->setVisible(b.item->Visible);
  }
  if (model_.Visible != isVisible()) setVisible(model_.Visible && !model_.Unloaded);
}

void BrelView::closeEvent(QCloseEvent* event) {
  model_.Form_Unload();  // writes the settings and ends the program; it never refuses
  event->accept();
}

}  // namespace zub
