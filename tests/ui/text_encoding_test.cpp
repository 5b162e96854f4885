/*
 * Checks that a name with accented letters keeps every character as it passes between the game's
 * narrow strings and Qt's widgets. It covers the winner's message, message box and input box
 * titles and prompts, keys typed into the word entry and the input box, and the high score windows
 * and scores file. Values on the game side are compared with test::kAccentedName, and widget text
 * with kName, its UTF-8 decoding. Each dialog blocks while it is shown, so its answer is
 * registered through onModal before the call that opens it.
 */
#include <QMessageBox>
#include <QtTest>

#include "game/Brel.h"
#include "game/ui/BrelView.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "records/HighScores.h"
#include "records/InputBox.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/InputBoxView.h"
#include "records/ui/RecordsViews.h"
#include "support/AccentedText.h"
#include "support/FakeHost.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"

using namespace zub;
using test::onModal;

namespace {

const QString kName = QString::fromUtf8(test::kAccentedNameUtf8);

// Types each character as a key of its own, as a keyboard of any layout delivers it.
void type(QWidget* widget, const QString& text) {
  // Key_unknown carries no key code, so each widget can get the character only from the event
  // text; a name of n characters becomes n separate click events.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The main window on the real desktop, with a two-player game whose first player has the name.
struct TwoPlayerGame {
  TwoPlayerGame() {
    // Set before PrepareGame so the view follows every change the game reports while it is being
    // set up.
    brel.changed = [this] { view.sync(); };
    brel.settings.BackChoice = 1;
    brel.settings.BoardChoice = 3;
    brel.PrepareGame();
    // Names are indexed from 1: slot 0 stays empty, player 1 gets the accented name and player 2
    // gets Bob.
    brel.game.PlayerNames = {"", test::kAccentedName, "Bob"};
    brel.TwoPlayerPanel();
    view.sync();
  }
  // Declaration order is construction order: folder, host and source exist before random wraps
  // source and brel takes the folder path, and the view is built last, on the finished game.
  test::TempFolder folder;
  QtHost host;
  test::ScriptedRandom source;
  Randomizer random{source};
  Brel brel{host, random, folder.path()};
  BrelView view{brel};
};

}  // namespace

class TextEncodingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void theWinnersNameShowsInTheMessageAndThePanel() {
    TwoPlayerGame g;
    QCOMPARE(g.view.label(g.brel.scorelabel)->text(), kName);
    g.brel.game.Score = 9;
    g.brel.game.Bonus = 4;
    // With player 1 to move and no passes counted yet, the two passes below end the game.
    g.brel.game.CurPlayer = 1;
    g.brel.PassSum = 0;
    QString text, title;
    // The message box blocks inside endscore_Click, so this callback reads its text and title and
    // dismisses it.
    onModal<QMessageBox>([&](QMessageBox* box) {
      text = box->text();
      title = box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    g.brel.endscore_Click();  // player 1 passes
    g.brel.endscore_Click();  // player 2 passes: the game ends
    QVERIFY(g.brel.game.GameOver);
    QCOMPARE(text, kName + " is the winner!");
    QCOMPARE(title, QString("Zub!words"));
  }

  void windowTitlesShowTheGameText() {
    QtHost host;
    QString boxTitle, boxText;
    onModal<QMessageBox>([&](QMessageBox* box) {
      boxTitle = box->windowTitle();
      boxText = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    // The name goes in both as part of the text and as the title, so both widget fields are
    // checked.
    host.messageBox(std::string("Hej ") + test::kAccentedName, MsgButtons::Ok, MsgIcon::None, test::kAccentedName);
    QCOMPARE(boxTitle, kName);
    QCOMPARE(boxText, "Hej " + kName);

    registerRecordsViews(host);
    InputBox box;
    QString title, prompt, shown;
    onModal<InputBoxView>([&](InputBoxView* view) {
      title = view->windowTitle();
      prompt = view->prompt()->text();
      shown = view->answerBox()->text();
      view->okButton()->click();
    });
    // The prompt's \r\n line break is shown as a plain \n, as the comparison below expects.
    const std::string answer = AskInputBox(host, box, std::string("Name:\r\n") + test::kAccentedName,
                                           test::kAccentedName, test::kAccentedName);
    QCOMPARE(title, kName);
    QCOMPARE(prompt, "Name:\n" + kName);
    QCOMPARE(shown, kName);
    QCOMPARE(answer, std::string(test::kAccentedName));  // an untouched default comes back as it went in
  }

  void typedLettersReachTheGameAsWindows1252() {
    TwoPlayerGame g;
    g.view.show();
    type(g.view.entryBox(), kName);
    // Each typed character reaches txtInputWord in the game's narrow form, while the widget keeps
    // the Qt text.
    QCOMPARE(g.brel.txtInputWord.Caption, std::string(test::kAccentedName));
    QCOMPARE(g.view.entryBox()->text(), kName);

    QtHost host;
    registerRecordsViews(host);
    InputBox box;
    onModal<InputBoxView>([&](InputBoxView* view) {
      type(view->answerBox(), kName);
      view->okButton()->click();
    });
    // Only the typed name comes back, so none of the default text survives the typing.
    QCOMPARE(AskInputBox(host, box, "Name:", "Zub!Dezez"), std::string(test::kAccentedName));
  }

  void highScoreWindowsShowTheNameAndFileItAsWindows1252() {
    test::TempFolder folder;
    QtHost host;
    registerRecordsViews(host);
    HighScores records{host, folder.path(), nullptr};
    HighScoreGame game;
    // Only the third entry holds a name, and the details window opens with it already filled in.
    game.PlayerNames = {"", "", test::kAccentedName};
    QString prefilled;
    onModal<HSInfoView>([&](HSInfoView* v) {
      prefilled = v->nameBox()->text();
      type(v->quoteBox(), kName);
      v->okButton()->click();
    });
    QStringList row1;
    onModal<HighScoreView>([&](HighScoreView* v) {
      row1 << v->nameLabel(1)->text() << v->quoteLabel(1)->text();
      v->okButton()->click();
    });
    // CheckHighScore opens the details window and then the table, both answered above, and a score
    // of 50 is accepted in the empty folder.
    QVERIFY(records.CheckHighScore(50, game));
    QCOMPARE(prefilled, kName);
    QCOMPARE(row1, (QStringList{kName, kName}));
    // The scores file starts with the name, a colon, the score, a semicolon and the quote, ended
    // by \r\n, all in the game's narrow form.
    const std::string line = std::string(test::kAccentedName) + ":50;" + test::kAccentedName + "\r\n";
    QCOMPARE(folder.read("scores.zub").substr(0, line.size()), line);
  }
};

QTEST_MAIN(TextEncodingTest)
#include "text_encoding_test.moc"
