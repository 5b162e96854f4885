// A held Enter presses once, in every window: its repeats, marked as such or not, press nothing,
// whether a window's own handler or Qt (a message box, a default button) would take them.
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "records/HighScores.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/InputBoxView.h"
#include "records/ui/RecordsViews.h"
#include "support/MainWindowRig.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"
#include "support/X11Keyboard.h"

using namespace zub;
using test::onModal;
using test::X11Keyboard;

namespace {

constexpr int kRepeats = 5;

// A two-player game on the main window, under the desktop host that every window runs under,
// with the focus on "Pass".
struct PassButton : test::MainWindowRig {
  PassButton() : MainWindowRig("zub\r\ncat\r\n") {
    brel.Form_Load();
    brel.TwoPlayerToggle();
    pass = view.button(brel.endscore);
    view.show();
  }
  bool ready() {
    if (pass->text() != QString("Pass") || !QTest::qWaitForWindowActive(&view)) return false;
    pass->setFocus(Qt::TabFocusReason);
    return pass->hasFocus();
  }
  QtHost desktop;
  QPushButton* pass = nullptr;
};

// The high-score windows, opened by the desktop host.
struct Records {
  Records() { registerRecordsViews(host); }
  test::TempFolder folder;
  QtHost host;
  HighScores records{host, folder.path(), nullptr};
  HighScoreGame game;
};

// The list opened by the first press of a held Enter: its repeats must leave it open. Closes it.
void repeatOnTheList(X11Keyboard& keys, bool marked, int& shown, bool& openAfterRepeats) {
  onModal<HighScoreView>([&keys, marked, &shown, &openAfterRepeats](HighScoreView* v) {
    ++shown;
    QVERIFY(QTest::qWaitForWindowActive(v));
    keys.repeat(kRepeats, marked);
    openAfterRepeats = v->isVisible();
    keys.release();
    if (v->isVisible()) v->okButton()->click();
  });
}

using Row = std::function<void(X11Keyboard& keys, bool marked)>;

// Each row holds Enter down where one press opens or does something, and checks that it did it once.
const std::vector<std::pair<const char*, Row>> kRows = {
    {"Pass in a two-player game", [](X11Keyboard& keys, bool marked) {
       PassButton w;
       QVERIFY(w.ready());
       QSignalSpy clicks(w.pass, &QAbstractButton::clicked);
       const int first = w.brel.game.CurPlayer;
       keys.press();
       keys.repeat(kRepeats, marked);
       keys.release();
       QCOMPARE(clicks.count(), 1);
       QCOMPARE(int(w.brel.game.CurPlayer), 3 - first);
       QVERIFY(!w.brel.game.GameOver);
     }},
    // The press that opened the box went to the window behind it; only a new press answers it.
    {"a message box", [](X11Keyboard& keys, bool marked) {
       QtHost host;
       bool openAfterRepeats = false;
       onModal<QMessageBox>([&](QMessageBox* box) {
         QVERIFY(QTest::qWaitForWindowActive(box));
         keys.repeat(kRepeats, marked);
         openAfterRepeats = box->isVisible();
         keys.release();
         keys.press();
         keys.release();
       });
       QCOMPARE(host.messageBox("Zub! A Tie?", MsgButtons::YesNo, MsgIcon::None, kAppTitle), MsgResult::Yes);
       QVERIFY(openAfterRepeats);
     }},
    // OK, focused as the window opens, takes the name; the list that follows has a default button.
    {"the high-score name window's OK", [](X11Keyboard& keys, bool marked) {
       Records r;
       r.game.PlayerNames = {"", "P1", "Pat"};
       int shown = 0;
       bool openAfterRepeats = false;
       onModal<HSInfoView>([&](HSInfoView* v) {
         QVERIFY(QTest::qWaitForWindowActive(v));
         QCOMPARE(QApplication::focusWidget(), v->okButton());
         repeatOnTheList(keys, marked, shown, openAfterRepeats);
         keys.press();
       });
       QVERIFY(r.records.CheckHighScore(77, r.game));
       QCOMPARE(r.records.EnteredName, std::string("Pat"));
       QCOMPARE(shown, 1);
       QVERIFY(openAfterRepeats);
     }},
    // Enter in the answer box is the box's default OK.
    {"the input box's answer box", [](X11Keyboard& keys, bool marked) {
       Records r;
       r.game.BestWord = "quiz";
       r.game.BestWordScore = 5;
       int shown = 0;
       bool openAfterRepeats = false;
       onModal<InputBoxView>([&](InputBoxView* v) {
         QVERIFY(QTest::qWaitForWindowActive(v));
         QTest::keyClicks(v->answerBox(), "Bob");
         repeatOnTheList(keys, marked, shown, openAfterRepeats);
         keys.press();
       });
       QVERIFY(!r.records.CheckHighScore(0, r.game));
       QCOMPARE(r.records.EnteredName, std::string("Bob"));
       QCOMPARE(shown, 1);
       QVERIFY(openAfterRepeats);
     }},
};

}  // namespace

Q_DECLARE_METATYPE(Row)

class HeldEnterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void aHeldEnterPressesOnce_data() {
    QTest::addColumn<Row>("row");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("stamped");
    for (const auto& [name, row] : kRows)
      for (const auto& [keyName, key] : {std::pair{"Return", Qt::Key_Return}, std::pair{"keypad Enter", Qt::Key_Enter}}) {
        QTest::addRow("%s, %s, repeats marked", name, keyName) << row << key << true << true;
        QTest::addRow("%s, %s, repeats unmarked", name, keyName) << row << key << false << true;
        // Where keys carry no time stamp (Qt's own test keys), the mark alone tells a repeat.
        QTest::addRow("%s, %s, repeats marked, no time stamps", name, keyName) << row << key << true << false;
      }
  }
  void aHeldEnterPressesOnce() {
    QFETCH(Row, row);
    QFETCH(Qt::Key, key);
    QFETCH(bool, marked);
    QFETCH(bool, stamped);
    X11Keyboard keys(key, stamped);
    row(keys, marked);
  }

  // Two strokes in a row press twice, the second as soon after the first release as may be:
  // both pass, which ends the two-player game. Qt's own test keys carry no time stamp (0).
  void newStrokesPressAgain_data() {
    QTest::addColumn<bool>("stamped");
    QTest::newRow("time stamps from the server") << true;
    QTest::newRow("no time stamps") << false;
  }
  void newStrokesPressAgain() {
    QFETCH(bool, stamped);
    PassButton w;
    QVERIFY(w.ready());
    QSignalSpy clicks(w.pass, &QAbstractButton::clicked);
    X11Keyboard keys(Qt::Key_Return);
    for (int stroke = 0; stroke < 2; ++stroke) {
      if (stamped) {
        keys.press();
        keys.release();
      } else {
        QTest::keyClick(w.pass, Qt::Key_Return);
      }
    }
    QCOMPARE(clicks.count(), 2);
    QVERIFY(w.brel.game.GameOver);
  }
};

QTEST_MAIN(HeldEnterTest)
#include "held_enter_test.moc"
