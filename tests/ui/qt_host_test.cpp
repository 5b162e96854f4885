#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "game/Waits.h"
#include "platform/qt/FormView.h"
#include "platform/qt/QtHost.h"
#include "support/OnModal.h"

using namespace zub;

class QtHostTest : public QObject {
  Q_OBJECT

 private slots:
  void waitLetsTimersRun() {
    QtHost host;
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    const double start = host.monotonicSeconds();
    WaitSeconds(host, 0.2);
    QVERIFY(host.monotonicSeconds() - start >= 0.2);
    QVERIFY(ticks >= 5);
  }

  void zeroWaitRunsNothing() {
    QtHost host;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    WaitSeconds(host, 0);
    QVERIFY(!ran);
    QCoreApplication::processEvents();
    QVERIFY(ran);
  }

  void messageBoxShowsPlainTextUnderTheGameTitle() {
    QtHost host;
    QString seenText, seenTitle;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seenText = box->text();
      seenTitle = box->windowTitle();
      format = box->textFormat();
      box->button(QMessageBox::No)->click();
    });
    const MsgResult r = host.messageBox("<b>not bold</b>", MsgButtons::YesNo, MsgIcon::Question, kAppTitle);
    QCOMPARE(r, MsgResult::No);
    QCOMPARE(seenText, QString("<b>not bold</b>"));
    QCOMPARE(seenTitle, QString("Zub!words"));
    QCOMPARE(format, Qt::PlainText);
  }

  void messageBoxIsWideEnoughForItsTitle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("a tie") << "Zub! A Tie?" << "Zub!words";
    QTest::newRow("a winner") << "Pat is the winner!" << "Zub!words";
    QTest::newRow("a long title") << "up" << "Zub!words, a title longer than any message";
  }

  // However short its text, a box is wide enough for the title bar to show its title whole: the
  // title in the title bar's (bold) font beside the window icon and three buttons, each about as
  // wide as the bar is tall.
  void messageBoxIsWideEnoughForItsTitle() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QtHost host;
    int width = 0;
    test::onModal<QMessageBox>([&](QMessageBox* box) {
      width = box->width();
      box->button(QMessageBox::Ok)->click();
    });
    host.messageBox(text.toStdString(), MsgButtons::Ok, MsgIcon::None, title.toStdString());
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int buttons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int needed = QFontMetrics(font).horizontalAdvance(title) + buttons;
    QVERIFY2(width >= needed, qPrintable(QString("%1 wide, %2 needed").arg(width).arg(needed)));
  }

  void everyRoadOutOfAHandlerShowsTheModelsFirst_data() {
    QTest::addColumn<QString>("road");
    for (const char* road : {"doEvents", "doEventsNoInput", "doEventsIdle", "pause", "messageBox", "showModal",
                             "showModeless"})
      QTest::newRow(road) << QString(road);
  }

  // A handler changed a window's model without a redraw: whatever hands control to the desktop
  // (an event pass, a wait, a message box, another window) first brings the window on screen up
  // to date, as the view of that moment is what stays behind a dialog or during a wait.
  void everyRoadOutOfAHandlerShowsTheModelsFirst() {
    QFETCH(QString, road);
    QtHost host;
    host.registerView<Form>([](Form& f) { return new FormView(f); });
    Form shown, other;
    shown.Caption = "before";
    host.showModeless(shown);
    FormView* view = host.viewOf(shown);
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->windowTitle(), QString("before"));

    shown.Caption = "after";
    QString behind;  // the title on screen while a dialog is up
    const auto seeBehind = [&] { behind = view->windowTitle(); };
    if (road == "doEvents") host.doEvents();
    if (road == "doEventsNoInput") host.doEventsNoInput();
    if (road == "doEventsIdle") host.doEventsIdle(0.001);
    if (road == "pause") host.pause(0.001);
    if (road == "showModeless") host.showModeless(other);
    if (road == "messageBox") {
      QTimer::singleShot(0, [&] {
        seeBehind();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
      });
      host.messageBox("up", MsgButtons::Ok, MsgIcon::None, kAppTitle);
    }
    if (road == "showModal") {
      QTimer::singleShot(0, [&] {
        seeBehind();
        other.Unload();
      });
      host.showModal(other);
    }
    if (behind.isEmpty()) seeBehind();
    QCOMPARE(behind, QString("after"));
    other.Unload();
    shown.Unload();
  }

  void timeOfDayIsWithinADay() {
    QtHost host;
    const double t = host.timeOfDay();
    QVERIFY(t >= 0 && t < 86400);
  }
};

QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
