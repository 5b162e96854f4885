/*
 * Walks the high-score path through the real Qt windows: CheckHighScore asks for a name, by the
 * name window for a top score or by the input box for a best word, then shows the score list and
 * writes the score file in a temporary folder. Every window is modal, so each onModal handler is
 * queued before the call, in the order the windows open. The sound callback records sound numbers
 * so the test can check which ones played.
 */
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "records/HighScores.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/InputBoxView.h"
#include "records/ui/RecordsViews.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"

using namespace zub;
using test::onModal;

// A desktop host with the records windows registered, a fresh folder for score files, and a record
// of played sounds.
struct Road {
  Road() { registerRecordsViews(host); }
  test::TempFolder folder;
  QtHost host;
  std::vector<std::int16_t> sounds;
  // Declared after folder and host because it takes both.
  HighScores records{host, folder.path(), [this](std::int16_t s) { sounds.push_back(s); }};
  HighScoreGame game;
};

class HighScoreRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void newTopScoreAsksForANameAndShowsTheList() {
    Road r;
    r.game.PlayerNames = {"", "P1", "Pat"};
    QString prefilled;
    bool okFocused = false;
    // The semicolon typed into the quote is dropped, so "zub; rules" is stored as "zub rules", and
    // Return in the quote box accepts the window.
    onModal<HSInfoView>([&](HSInfoView* v) {
      prefilled = v->nameBox()->text();
      okFocused = v->focusWidget() == v->okButton();
      QTest::keyClicks(v->quoteBox(), "zub; rules");
      QTest::keyClick(v->quoteBox(), Qt::Key_Return);
    });
    QStringList row1, highWord;
    QString caption;
    onModal<HighScoreView>([&](HighScoreView* v) {
      row1 << v->nameLabel(1)->text() << v->scoreLabel(1)->text() << v->quoteLabel(1)->text();
      highWord << v->quoteLabel(11)->text() << v->scoreLabel(11)->text() << v->nameLabel(11)->text();
      caption = v->sizeLabel()->text();
      v->okButton()->click();
    });
    QVERIFY(r.records.CheckHighScore(77, r.game));
    QCOMPARE(prefilled, QString("Pat"));
    QVERIFY(okFocused);
    QCOMPARE(row1, (QStringList{"Pat", "77", "zub rules"}));
    // Row 11 is the best-word row, and it is unchanged because this game has no best word.
    QCOMPARE(highWord, (QStringList{"zub", "4", "None"}));
    QCOMPARE(caption, QString("High Scores for Large Board"));
    // Exactly one sound, number 3, is played for the new top score.
    QCOMPARE(r.sounds, std::vector<std::int16_t>{3});
    // rfind at position 0 tests whether the file starts with the new entry followed by the former
    // top line.
    QVERIFY(r.folder.read("scores.zub").rfind("Pat:77;zub rules\r\nNone:0;zub!\r\n", 0) == 0);
    QVERIFY(!r.records.frmHighScore.Loaded);
    QVERIFY(!r.records.frmHSinfo.Loaded);
  }

  void betterBestWordAsksThroughTheInputBox() {
    Road r;
    r.game.BestWord = "quiz";
    r.game.BestWordScore = 5;
    QString prompt, title;
    onModal<InputBoxView>([&](InputBoxView* v) {
      prompt = v->prompt()->text();
      title = v->windowTitle();
      // The colon is dropped, so the name becomes "Bob"; in the file, a colon separates the name
      // from the score.
      QTest::keyClicks(v->answerBox(), "Bo:b");
      QTest::keyClick(v->answerBox(), Qt::Key_Return);
    });
    QStringList highWord;
    onModal<HighScoreView>([&](HighScoreView* v) {
      highWord << v->quoteLabel(11)->text() << v->scoreLabel(11)->text() << v->nameLabel(11)->text();
      QTest::keyClick(v, Qt::Key_Escape);
    });
    // Score 0 is no top score, so the call returns false even though a best word was recorded.
    QVERIFY(!r.records.CheckHighScore(0, r.game));
    QCOMPARE(title, QString("Zub!Dezez"));
    QCOMPARE(prompt, QString("Zub!\nYou got a High Word!\nEnter your name:"));
    QCOMPARE(highWord, (QStringList{"quiz", "5", "Bob"}));
    const std::string text = r.folder.read("scores.zub");
    // The last 12 characters, "Bob:5;quiz" plus CRLF, hold the best-word line.
    QCOMPARE(text.substr(text.size() - 12), std::string("Bob:5;quiz\r\n"));
  }

  void menuShowsTheListOnce() {
    Road r;
    // A timed game in board mode 4 selects the Attack list. Only the list opens, with no input
    // box, despite BestWordScore 50.
    r.game.TimedGame = 1;
    r.game.BoardMode = 4;
    r.game.BestWordScore = 50;
    int shown = 0;
    QString caption;
    onModal<HighScoreView>([&](HighScoreView* v) {
      ++shown;
      caption = v->sizeLabel()->text();
      v->close();
    });
    r.records.ShowCurrentHighScores(r.game);
    QCOMPARE(shown, 1);
    QCOMPARE(caption, QString("High Scores for Zub! Attack Games"));
    // The folder starts empty, so showing the list creates abscore.zub with kNewHighScoreFile's
    // contents.
    QCOMPARE(r.folder.read("abscore.zub"), std::string(kNewHighScoreFile));
  }
};

QTEST_MAIN(HighScoreRoadTest)
#include "highscore_road_test.moc"
