#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "game/Waits.h"
#include "platform/qt/QtHost.h"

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

  void timeOfDayIsWithinADay() {
    QtHost host;
    const double t = host.timeOfDay();
    QVERIFY(t >= 0 && t < 86400);
  }
};

QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
