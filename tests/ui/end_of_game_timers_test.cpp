// The game's timers and the end of a game on the real window and host: switched on by a new
// game, the timers tick; once the end of a game has switched them off, they stay silent while its
// message and high-score windows run their own event loops, and behind those windows the main
// window shows the game as it ended.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/GameApp.h"
#include "platform/qt/Fonts.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "support/TempFolder.h"

using namespace zub;

namespace {

// How long the first window of the end of a game stays open: long enough for both timers to
// come due more than once.
constexpr int kHeldMs = 2500;

// Answers the windows the end of a game opens, as a player would: the first one is held open for
// a while, every later one is closed at once. Counts them by kind, and calls `seen` as each
// one appears.
class EndOfGameWindows : public QObject {
 public:
  explicit EndOfGameWindows(int heldMs = kHeldMs) : heldMs_(heldMs) { qApp->installEventFilter(this); }
  ~EndOfGameWindows() override { qApp->removeEventFilter(this); }
  int names = 0, lists = 0, messages = 0;
  std::function<void()> seen;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(object);
    if (event->type() != QEvent::Show || !window || !window->isWindow()) return false;
    QAbstractButton* ok = nullptr;
    if (auto* v = dynamic_cast<HSInfoView*>(window)) {
      ++names;
      ok = v->okButton();
    } else if (auto* v = dynamic_cast<HighScoreView*>(window)) {
      ++lists;
      ok = v->okButton();
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
      ++messages;
      ok = box->button(QMessageBox::Ok);
    }
    if (ok && seen) seen();
    if (ok) QTimer::singleShot(held_ ? 0 : heldMs_, ok, [ok] { ok->click(); });
    held_ = held_ || ok;
    return false;
  }

 private:
  int heldMs_;
  bool held_ = false;
};

struct Game {
  Game() {
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    started = app.start();
    brel().settings.SoundChoice = 1;
    brel().settings.TimedGame = 1;
    brel().game.PlayerNames = {"", "Ann", "Pat"};
  }
  Brel& brel() { return app.brel(); }
  BrelView& view() { return app.brelView(); }
  void pressEndscore() { view().button(brel().endscore)->click(); }
  int entriesOf(std::string_view name, std::string_view file) const {
    const std::string text = folder.read(file);
    int n = 0;
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) ++n;
    return n;
  }

  test::TempFolder folder;
  GameApp app{folder.path()};
  bool started = false;
};

}  // namespace

class EndOfGameTimersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  // A timed game's clock runs on screen: a little over a second after the start it is past 0:00.
  void timedClockRuns() {
    Game g;
    QVERIFY(g.started);
    Brel& brel = g.brel();
    brel.mnuNewgame_Click();
    QCOMPARE(g.view().label(brel.timeplace)->text(), QString("0:00"));

    QTRY_VERIFY_WITH_TIMEOUT(g.view().label(brel.timeplace)->text() != "0:00", 5000);
    QVERIFY(brel.game.Clock > 0);
  }

  // An Attack game drops its letters: with the next tick deciding a drop, a letter comes within
  // half a second and the board holds one tile more.
  void attackDropsALetter() {
    Game g;
    QVERIFY(g.started);
    Brel& brel = g.brel();
    brel.mnuDirodBoy_Click();
    brel.mnuNewgame_Click();
    brel.DropCount = static_cast<std::int16_t>(brel.DropTicks - 1);
    const std::int16_t tiles = brel.game.TileCount;
    const auto lettersShown = [&g] {
      int n = 0;
      for (int i = 0; i < 130; ++i) n += !g.view().tile(i)->text().isEmpty() && g.view().tile(i)->isVisible();
      return n;
    };
    const int shown = lettersShown();

    QTRY_VERIFY_WITH_TIMEOUT(brel.game.TileCount > tiles, 5000);
    QCOMPARE(brel.game.TileCount, std::int16_t(tiles + 1));
    QCOMPARE(lettersShown(), shown + 1);
  }

  // Give Up in a timed game with a new top-ten score: the clock on screen stays on the second
  // the time bonus was counted from, however long the name window stays open.
  void clockStopsWhereTheTimeBonusReadIt() {
    Game g;
    QVERIFY(g.started);
    Brel& brel = g.brel();
    brel.mnuNewgame_Click();
    QVERIFY(brel.Timer1.Enabled);
    brel.game.TileCount = static_cast<std::int16_t>(brel.BoardRows * brel.BoardCols - 20);
    brel.game.Score = 50;
    brel.game.Clock = 20;
    brel.ShowTime();
    const int timeBonus = (brel.game.Difficulty + 6) * 10 - 20;  // (Difficulty / 2 + 3) × 20 removed − 20 s

    EndOfGameWindows windows;
    g.pressEndscore();

    QCOMPARE(windows.names, 1);
    QCOMPARE(brel.game.Clock, std::int16_t(20));
    QCOMPARE(g.view().label(brel.timeplace)->text(), QString("0:20"));
    QCOMPARE(g.view().label(brel.bonuswin)->text(), QString::number(timeBonus));
    QCOMPARE(brel.game.Score, std::int16_t(50 + timeBonus));
  }

  // Give Up at 0:22 in a timed game with a top-ten score: while the name window and then the list
  // are up, the main window behind them already shows the final score and the bonus.
  void theMainWindowShowsTheEndedGameBehindItsWindows() {
    Game g;
    QVERIFY(g.started);
    Brel& brel = g.brel();
    brel.mnuNewgame_Click();
    brel.game.TileCount = static_cast<std::int16_t>(brel.BoardRows * brel.BoardCols - 20);
    brel.game.Score = 230;
    brel.game.Clock = 22;
    const int timeBonus = (brel.game.Difficulty + 6) * 10 - 22;  // (Difficulty / 2 + 3) × 20 removed − 22 s
    QVERIFY(!g.view().label(brel.bonuswin)->isVisible());

    EndOfGameWindows windows(0);
    QStringList scores, bonuses;
    windows.seen = [&] {
      scores << g.view().label(brel.scoreboard)->text();
      const QLabel* bonus = g.view().label(brel.bonuswin);
      bonuses << (bonus->isVisible() ? bonus->text() : QString("hidden"));
    };
    g.pressEndscore();

    QCOMPARE(windows.names, 1);
    QCOMPARE(windows.lists, 1);
    const QString final = QString::number(230 + timeBonus);
    QCOMPARE(scores, (QStringList{final, final}));
    QCOMPARE(bonuses, (QStringList{QString::number(timeBonus), QString::number(timeBonus)}));
    QCOMPARE(g.entriesOf(":" + final.toStdString() + ";", "tscores.zub"), 1);
  }

  void attackEndsOnceAndDropsNothing_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("every column full: a due letter would end the game again") << true;
    QTest::newRow("room in every column: a due letter would drop") << false;
  }

  // Give Up in an Attack game just before a letter is due: one end of the game, one name window,
  // one list entry, and the board stays as it was left.
  void attackEndsOnceAndDropsNothing() {
    QFETCH(bool, full);
    Game g;
    QVERIFY(g.started);
    Brel& brel = g.brel();
    brel.mnuDirodBoy_Click();
    brel.mnuNewgame_Click();
    QVERIFY(brel.timer_ab.Enabled);
    for (std::size_t column = 0; column < 10; ++column) {
      Tile& top = brel.Col[column * 13 + 12];
      top.Caption = full ? "e" : "";
      top.Tag = full ? "1" : "0";
      top.BackStyle = full ? 1 : 0;
      if (full)
        for (std::size_t row = 0; row < 12; ++row) brel.Col[column * 13 + row] = top;
    }
    if (full) brel.game.TileCount = 130;
    brel.game.Score = 50;
    brel.DropCount = static_cast<std::int16_t>(brel.DropTicks - 1);  // the next tick decides a drop
    std::array<std::string, 130> board;
    for (std::size_t i = 0; i < board.size(); ++i) board[i] = brel.Col[i].Caption;
    const std::int16_t tiles = brel.game.TileCount;

    EndOfGameWindows windows;
    g.pressEndscore();

    QCOMPARE(windows.names, 1);
    QCOMPARE(windows.lists, 1);
    QCOMPARE(g.entriesOf("Pat:", "abscore.zub"), 1);
    QCOMPARE(brel.game.TileCount, tiles);
    for (std::size_t i = 0; i < board.size(); ++i) QCOMPARE(brel.Col[i].Caption, board[i]);
  }

  // The last pass of a two-player game with one second left in the turn: while the winner
  // message is up, the turn neither runs out nor passes, and its sound never plays.
  void twoPlayerTurnStopsAtTheEnd() {
    Game g;
    QVERIFY(g.started);
    Brel& brel = g.brel();
    brel.settings.SoundChoice = 0;
    brel.TwoPlayerPanel();
    brel.NewGame();
    QVERIFY(brel.Timer1.Enabled);
    const std::int16_t onTurn = brel.game.CurPlayer;
    brel.PassSum = static_cast<std::int16_t>(3 - onTurn);  // this pass ends the game
    brel.game.Score = 20;
    brel.game.Bonus = 10;
    brel.game.Clock = 1;
    brel.ShowTime();

    EndOfGameWindows windows;
    g.pressEndscore();

    QCOMPARE(windows.messages, 1);
    QVERIFY(brel.game.GameOver);
    QCOMPARE(brel.game.CurPlayer, onTurn);
    QCOMPARE(brel.game.Clock, std::int16_t(1));
    QCOMPARE(g.view().label(brel.timeplace)->text(), QString("0:01"));
    for (int clip : {0, 1}) QVERIFY(!g.app.host().sounds().effect(1, clip));
  }
};

QTEST_MAIN(EndOfGameTimersTest)
#include "end_of_game_timers_test.moc"
