#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QThread>
#include <QTime>
#include <QWidget>

#include "platform/qt/FormView.h"
#include "platform/qt/ModelView.h"
#include "platform/qt/TextCodec.h"

namespace zub {

QtHost::QtHost(std::filesystem::path programFolder) : sounds_(std::move(programFolder)) { clock_.start(); }

// The models change in the middle of a handler, and their views redraw only when it returns. A
// handler that waits or opens a window would leave the player looking at the state from before
// it began (the old score behind the name window, say). So whenever a handler hands control to
// the desktop, every window shown first catches up with its model.
void QtHost::showModels() {
  if (ended_) return;
  QList<QPointer<QWidget>> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && dynamic_cast<ModelView*>(w)) shown.append(w);
  for (const QPointer<QWidget>& w : shown)
    if (w && w->isVisible()) dynamic_cast<ModelView*>(w.data())->sync();
}

void QtHost::doEvents() {
  showModels();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::doEventsNoInput() {
  showModels();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::doEventsIdle(double maxSeconds) {
  showModels();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // A short nap instead of a hot spin; the windows still answer within a millisecond.
  if (maxSeconds > 0.0015) QThread::usleep(1000);
}

namespace {

// The width a window needs for its title bar to show `title` whole. Qt sizes a message box for the
// title and 50 pixels, which leaves the game's short boxes showing "Zub!words" as "…" beside the
// window icon and buttons of a desktop's title bar.
int titleBarWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);  // window managers mostly draw titles bold
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // The window icon and up to three buttons (some desktops give a dialog minimise and maximise
  // too), each about as wide as the bar is tall, and one more for the frame and the gaps.
  return QFontMetrics(font).horizontalAdvance(title) + 5 * bar;
}

// A box takes the width its layout needs at least, so the title's width goes into the layout as an
// empty row below the rest; the row adds no height.
void widenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

double QtHost::monotonicSeconds() { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

double QtHost::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

MsgResult QtHost::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  showModels();
  QMessageBox box;
  box.setTextFormat(Qt::PlainText);
  box.setText(fromCp1252(text));
  box.setWindowTitle(fromCp1252(title));
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  widenForTitle(box);  // last: setting the icon lays the box out anew
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return MsgResult::Ok;
  }
}

void QtHost::pause(double seconds) {
  showModels();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->repaint();
  QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
}

void QtHost::playSound(int soundNumber, int clip) { sounds_.play(soundNumber, clip); }

FormView* QtHost::makeView(Form& form) {
  const auto found = views_.find(std::type_index(typeid(form)));
  return found == views_.end() ? nullptr : found->second(form);
}

void QtHost::showModal(Form& form) {
  showModels();
  form.Loaded = true;
  form.Visible = true;
  FormView* view = makeView(form);
  if (!view) {
    form.Hide();
    return;
  }
  QEventLoop loop;
  const auto previous = form.changed;
  form.changed = [&form, &loop, view] {
    view->sync();
    if (!form.Visible) loop.quit();
  };
  view->setWindowModality(Qt::ApplicationModal);
  view->sync();
  view->show();
  if (form.Visible && !ended_) loop.exec();
  form.changed = previous;
  delete view;
}

void QtHost::showModeless(Form& form) {
  showModels();
  form.Loaded = true;
  form.Visible = true;
  FormView* view = viewOf(form);
  if (!view) {
    view = makeView(form);
    if (!view) return;
    modeless_[&form] = view;
    form.changed = [this, &form, view] {
      view->sync();
      if (!form.Loaded) {
        Form* closing = &form;  // copies: dropping the hook below destroys this closure
        modeless_.erase(closing);
        view->deleteLater();
        closing->changed = nullptr;
      }
    };
  }
  view->sync();
  view->show();
}

FormView* QtHost::viewOf(const Form& form) const {
  const auto found = modeless_.find(&form);
  return found == modeless_.end() ? nullptr : found->second;
}

void QtHost::endProgram() {
  ended_ = true;
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::exit(0);
}

}  // namespace zub
