#include "game/ui/BrelView.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>

#include "game/ui/GameWidgets.h"
#include "game/ui/TileSync.h"
#include "platform/qt/ControlSync.h"
#include "platform/qt/FocusedButton.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {

namespace {
constexpr int kDemiBold = 600;
const QString kBookman = QStringLiteral("Bookman Old Style");
}  // namespace

BoardCanvas::BoardCanvas(const Brel& model, const Backgrounds& backgrounds, QWidget* parent)
    : QWidget(parent), model_(model), backgrounds_(backgrounds) {}

void BoardCanvas::follow() {
  // Stretched to the outer size of the window, so its right and bottom edges fall outside.
  const QSize outer(twipsToPixels(model_.Width), twipsToPixels(model_.Height));
  if (model_.game.BackIndex == picture_ && outer == outer_) return;
  picture_ = model_.game.BackIndex;
  outer_ = outer;
  update();
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painted_ = -1;
  QSvgRenderer* picture = backgrounds_.picture(picture_);
  if (!picture || outer_.isEmpty()) {
    painter.fillRect(rect(), toQColor(kButtonFace));
    return;
  }
  // The pixel ratio is taken here, not when the model changes: the window can move to a screen of
  // another ratio while the game stands still, and it is painted anew there.
  const qreal ratio = devicePixelRatioF();
  const Backdrop wanted{picture_, (QSizeF(outer_) * ratio).toSize(), ratio};
  if (wanted != kept_) {
    pixmap_ = QPixmap(wanted.size);
    pixmap_.fill(toQColor(kButtonFace));
    QPainter onPixmap(&pixmap_);
    picture->render(&onPixmap);
    onPixmap.end();
    pixmap_.setDevicePixelRatio(wanted.ratio);
    kept_ = wanted;
    ++renders_;
  }
  // Copied rectangle by rectangle. Around opaque tiles the region to paint is many rectangles, and
  // a picture drawn under such a clip in one go is blended line by line on Qt's thread pool, at
  // many times the cost of copying each rectangle on its own.
  for (const QRect& part : event->region()) {
    painter.setClipRect(part);
    const QRectF source(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio);
    painter.drawPixmap(QRectF(part), pixmap_, source);
  }
  painted_ = picture_;
}

BrelView::BrelView(Brel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  canvas_ = new BoardCanvas(model_, backgrounds_, this);
  setCentralWidget(canvas_);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    auto* t = new ClickableLabel(canvas_);
    t->setSingleBorder(true);
    t->setAlignment(Qt::AlignCenter);
    t->setFont(gameFont(kBookman, 12, false, kDemiBold));
    t->hide();
    const auto index = static_cast<std::int16_t>(i);
    t->clicked = [this, index] { handled([this, index] { model_.Col_Click(index); }); };
    t->doubleClicked = [this, index] { handled([this, index] { model_.Col_DblClick(index); }); };
    tiles_[i] = t;
  }
  buildMenus();
  buildPanel();
  bindTimer(timer1_, model_.Timer1, [this] { model_.Timer1_Timer(); });
  bindTimer(timerAb_, model_.timer_ab, [this] { model_.timer_ab_Timer(); });
  // The layout fixes the window's size (sync), so a maximise button would do nothing. Set once,
  // here: changing a window's flags hides it, and sync also runs on a window on screen.
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  sync();
}

BrelView::~BrelView() {
  model_.Timer1.changed = nullptr;
  model_.timer_ab.changed = nullptr;
}

// The model's timer state is followed the moment it changes, not at the next redraw: a handler
// that switches a timer off and then opens a window (the end of a game) hears no more ticks.
void BrelView::bindTimer(QTimer& timer, Timer& state, std::function<void()> handler) {
  const auto follow = [&timer, &state] {
    // Switching a timer on, or changing its interval, starts a fresh interval.
    if (!state.Enabled) {
      timer.stop();
    } else if (!timer.isActive() || timer.interval() != state.Interval) {
      timer.start(state.Interval);
    }
  };
  state.changed = follow;
  follow();
  connect(&timer, &QTimer::timeout, this, [this, &state, handler = std::move(handler)] {
    if (state.Enabled) handled(handler);  // a tick already on its way when the timer went off
  });
}

void BrelView::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  bind(file, model_.mnuNewgame, [this] { model_.mnuNewgame_Click(); });
  bind(file, model_.mnuRestart, [this] { model_.mnuRestart_Click(); });
  bind(file, model_.mnuSaveGame, [this] { model_.mnuSaveGame_Click(); });
  bind(file, model_.mnuLoadGame, [this] { model_.mnuLoadGame_Click(); });
  file->addSeparator();
  bind(file, model_.mnuExit, [this] { model_.mnuExit_Click(); });

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  bind(options, model_.mnuOpPage, [this] { model_.mnuOpPage_Click(); });
  bind(options, model_.mnuPause, [this] { model_.mnuPause_Click(); });
  bind(options, model_.mnuBacker, [this] { model_.mnuBacker_Click(); });

  QMenu* difficulty = menuBar()->addMenu(QStringLiteral("&Difficulty"));
  bind(difficulty, model_.mnuEasy, [this] { model_.mnuEasy_Click(); });
  bind(difficulty, model_.mnuMedium, [this] { model_.mnuMedium_Click(); });
  bind(difficulty, model_.mnuHard, [this] { model_.mnuHard_Click(); });
  difficulty->addSeparator();
  bind(difficulty, model_.mnuKillMe, [this] { model_.mnuKillMe_Click(); });

  QMenu* size = menuBar()->addMenu(QStringLiteral("&Size"));
  bind(size, model_.mnuSBoard, [this] { model_.mnuSBoard_Click(); });
  bind(size, model_.mnuMBoard, [this] { model_.mnuMBoard_Click(); });
  bind(size, model_.mnuLBoard, [this] { model_.mnuLBoard_Click(); });
  size->addSeparator();
  bind(size, model_.mnuDirodBoy, [this] { model_.mnuDirodBoy_Click(); });

  QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
  bind(info, model_.mnuInstruct, [this] { model_.mnuInstruct_Click(); });
  bind(info, model_.mnuHighScore, [this] { model_.mnuHighScore_Click(); });
  bind(info, model_.mnuDemo, [this] { model_.mnuDemo_Click(); });
  bind(info, model_.mnuAbout, [this] { model_.mnuAbout_Click(); });
}

void BrelView::buildPanel() {
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  addButton(model_.endscore, [this] { model_.endscoreButton_Click(); });
  addLabel(model_.scorelabel, "Bookman Old Style", kDemiBold, left);
  addLabel(model_.scoreboard, nullptr, -1, Qt::AlignCenter);
  addLabel(model_.bonuslabel, "Bookman Old Style", kDemiBold, left);
  addLabel(model_.bonuswin, nullptr, -1, Qt::AlignCenter);
  addButton(model_.enter, [this] { model_.enter_Click(); });
  addButton(model_.clearword, [this] { model_.clearword_Click(); });
  addLabel(model_.lastword, nullptr, -1, left);
  auto* message = new ClickableLabel(canvas_);
  message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  message->setWordWrap(true);
  message->clicked = [this] { handled([this] { model_.blahplace_Click(); }); };
  labels_.push_back({&model_.blahplace, message});
  addLabel(model_.Label1, "Bookman Old Style", kDemiBold, left);
  addLabel(model_.Label2, "Bookman Old Style", kDemiBold, Qt::AlignCenter);
  addLabel(model_.timeplace, "Bookman Old Style", 300, Qt::AlignCenter);
  auto* entry = new EntryBox(canvas_);
  entry->keyPress = [this](int key) { handled([this, key] { model_.txtInputWord_KeyPress(key); }); };
  entry->edited = [this](const QString& text) { handled([this, &text] { model_.txtInputWord_Change(toCp1252(text)); }); };
  entry->mouseDown = [this] { handled([this] { model_.txtInputWord_MouseDown(); }); };
  entry->escape = [this] { handled([this] { model_.Form_KeyPress(27); }); };
  entry_ = entry;
  // Tab goes from the word box to the commands on the word, then to the one that ends the game.
  setTabOrder(entry_, button(model_.enter));
  setTabOrder(button(model_.enter), button(model_.clearword));
  setTabOrder(button(model_.clearword), button(model_.endscore));
  // Esc reaches the window whichever control has the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { handled([this] { model_.Form_KeyPress(27); }); });
}

ControlLabel* BrelView::addLabel(const Label& model, const char* family, int weight, Qt::Alignment align) {
  auto* l = new ControlLabel(canvas_);
  if (family) l->setFont(gameFont(QString::fromLatin1(family), 9, false, weight));
  l->setAlignment(align);
  labels_.push_back({&model, l});
  return l;
}

QPushButton* BrelView::addButton(const Label& model, std::function<void()> handler) {
  auto* b = new WrappingButton(canvas_);
  b->setFont(gameFont(kBookman, 9, false, kDemiBold));
  // Tab reaches a button, a click does not take the focus: the word box keeps it for the next word.
  b->setFocusPolicy(Qt::TabFocus);
  connect(b, &QPushButton::clicked, this, [this, handler = std::move(handler)] { handled(handler); });
  buttons_.push_back({&model, b});
  return b;
}

void BrelView::bind(QMenu* menu, MenuItem& item, std::function<void()> handler) {
  QAction* action = menu->addAction(QString());
  if (!item.Shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.Shortcut)));
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { handled(handler); });
  actions_.push_back({&item, action});
}

void BrelView::handled(const std::function<void()>& handler) {
  handler();
  sync();
}

QAction* BrelView::action(const MenuItem& item) const {
  for (const BoundAction& b : actions_)
    if (b.item == &item) return b.action;
  return nullptr;
}

QLabel* BrelView::label(const Label& control) const {
  for (const BoundLabel& b : labels_)
    if (b.model == &control) return b.view;
  return nullptr;
}

QPushButton* BrelView::button(const Label& control) const {
  for (const BoundButton& b : buttons_)
    if (b.model == &control) return b.view;
  return nullptr;
}

void BrelView::sync() {
  setWindowTitle(fromCp1252(model_.Caption));
  for (const BoundAction& b : actions_) {
    b.action->setText(fromCp1252(b.item->Caption));
    // Only the checked item is checkable: an item the mark has left shows no empty box.
    b.action->setCheckable(b.item->Checked);
    b.action->setChecked(b.item->Checked);
    b.action->setEnabled(b.item->Enabled);
    b.action->setVisible(b.item->Visible);
  }
  // The menu bar lies inside the outer size; the desktop's frame is drawn around it.
  const QSize outer(twipsToPixels(model_.Width), twipsToPixels(model_.Height));
  if (size() != outer) setFixedSize(outer);
  // A tile is put on its label only when it changed since: the windows redraw before every event
  // pass of a wait, and 130 tiles cost more than the rest of the window together.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (tilesShown_ && shownTiles_[i] == model_.Col[i]) continue;
    applyTile(*tiles_[i], model_.Col[i]);
    shownTiles_[i] = model_.Col[i];
  }
  tilesShown_ = true;
  for (const BoundLabel& b : labels_) applyLabel(*b.view, *b.model);
  for (const BoundButton& b : buttons_) applyButton(*b.view, *b.model);
  applyTextBox(*entry_, model_.txtInputWord);
  if (model_.focusEntryBox) {
    model_.focusEntryBox = false;
    entry_->setFocus();
  }
  // Not a repaint at every sync: every event pass of a wait redraws the window from its model.
  canvas_->follow();
  if (model_.Visible != isVisible()) setVisible(model_.Visible && !model_.Unloaded);
  if (model_.Minimized) {
    model_.Minimized = false;
    showMinimized();
  }
}

void BrelView::keyPressEvent(QKeyEvent* event) {
  if (enterPressesFocusedButton(*this, *event)) return;
  QMainWindow::keyPressEvent(event);
}

void BrelView::closeEvent(QCloseEvent* event) {
  model_.Form_Unload();  // writes the settings and ends the program; it never refuses
  event->accept();
}

}  // namespace zub
