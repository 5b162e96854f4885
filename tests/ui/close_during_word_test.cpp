// Closing the real main window while a word is being removed ends the program there: the
// word's handling stops, nothing is written but the settings, and no other window opens.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "app/GameApp.h"
#include "platform/qt/Fonts.h"
#include "records/SettingsFile.h"
#include "support/TempFolder.h"

using namespace zub;

namespace {

// Notes every window other than the main one that is shown.
class WindowWatch : public QObject {
 public:
  explicit WindowWatch(const QWidget& main) : main_(main) { qApp->installEventFilter(this); }
  ~WindowWatch() override { qApp->removeEventFilter(this); }
  QStringList shown;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && widget && widget->isWindow() && widget != &main_)
      shown << widget->metaObject()->className();
    return false;
  }

 private:
  const QWidget& main_;
};

// The board holds only the word cat, in the bottom of column 0: taking it empties the board.
void lastWordOnTheBoard(Brel& brel) {
  for (Tile& t : brel.Col) {
    t.Caption.clear();
    t.Tag = "0";
    t.BackStyle = 0;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    brel.Col[i].Caption = std::string(1, "cat"[i]);
    brel.Col[i].Tag = "1";
    brel.Col[i].BackStyle = 1;
  }
  brel.game.TileCount = 3;
  brel.ClearSelection();
}

}  // namespace

class CloseDuringWordTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  // One case only: once the program has ended, no event loop of this process runs again.
  void closingWhileTheLastWordIsRemovedEndsThere() {
    test::TempFolder folder;
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    GameApp app(folder.path());
    QVERIFY(app.start());
    Brel& brel = app.brel();
    brel.settings.SoundChoice = 0;
    brel.settings.SaveDezez = 1;
    lastWordOnTheBoard(brel);
    WindowWatch watch(app.brelView());

    bool closedMidWord = false;
    QTimer::singleShot(0, &app.brelView(), [&] {
      closedMidWord = brel.InputLocked.word;
      app.brelView().close();
    });
    QLineEdit* entry = app.brelView().entryBox();
    QTest::keyClicks(entry, "cat");
    QTest::keyClick(entry, Qt::Key_Return);

    QVERIFY(closedMidWord);
    QVERIFY(app.host().ended());
    QVERIFY(!app.brelView().isVisible());
    QCOMPARE(watch.shown, QStringList{});
    QVERIFY(folder.exists(kSettingsFile));
    QVERIFY(!folder.exists("wordsfound.txt"));
    QVERIFY(!folder.exists("scores.zub"));
    QCOMPARE(brel.game.GameOver, false);
  }
};

QTEST_MAIN(CloseDuringWordTest)
#include "close_during_word_test.moc"
