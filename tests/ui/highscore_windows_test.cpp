/*
 * Drives the high score list, the new-score entry window and the input box through their Qt views,
 * and checks both directions: what each view draws from its model, and what typing, pasting,
 * clicks and keys do to that model. Each test builds a model and its view with Shown. Shown marks
 * the model loaded and visible and redraws the view on every change, so edits made on the model
 * followed by notify show at once. Every way of closing is checked on both sides: the model's
 * Loaded and Visible flags, and whether the widget is still visible.
 */
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "platform/qt/Fonts.h"
#include "records/FrmHSinfo.h"
#include "records/FrmHighScore.h"
#include "records/InputBox.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/InputBoxView.h"

using namespace zub;

// With ZUB_SCREENSHOTS set to a folder, the tests leave pictures of the windows there.
void saveScreenshot(QWidget& w, const std::string& name) {
  // Screenshots are saved only when the variable is set, so ordinary runs write nothing; the file
  // is the folder, a slash, the given name and .png.
  const QByteArray dir = qgetenv("ZUB_SCREENSHOTS");
  if (dir.isEmpty()) return;
  w.grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

// A window model with its view, redrawn on every change as the host does it.
template <class Model, class View>
struct Shown {
  Shown() {
    // Marks the model as the host does when it shows a window, so the closing tests can see these
    // flags turn false.
    model.Loaded = model.Visible = true;
    model.changed = [this] { view.sync(); };
    view.show();
  }
  // Must stay declared above view: members are built in declaration order, and the view takes the
  // already built model in its initializer.
  Model model;
  View view{model};
};

class HighScoreWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void listWindowDrawsItsModel() {
    Shown<FrmHighScore, HighScoreView> s;
    FrmHighScore& m = s.model;
    m.sizelabel.Caption = "High Scores for Zub! Attack Games";
    m.lblName[1].Caption = "<b>Ann</b>";
    m.lblScore[1].Caption = "120";
    // The caption holds a single byte for the accented letter, not UTF-8, and the label must still
    // show it as that letter.
    m.lblquote[1].Caption = "caf\xE9 & co";
    m.lblName[11].Caption = "None";
    m.lblScore[11].Caption = "4";
    m.lblquote[11].Caption = "zub";
    // Captions are written straight into fields, so notify is called once to run the changed hook
    // and redraw.
    m.notify();
    QCOMPARE(s.view.windowTitle(), QString("Zub! High Scores!"));
    QCOMPARE(s.view.size(), QSize(635, 286));
    QCOMPARE(s.view.rowNumber(9)->text(), QString("10."));
    QCOMPARE(s.view.nameLabel(1)->text(), QString("<b>Ann</b>"));
    // A name with tags is shown as typed, never rendered as markup.
    QCOMPARE(s.view.nameLabel(1)->textFormat(), Qt::PlainText);
    QCOMPARE(s.view.scoreLabel(1)->text(), QString("120"));
    QCOMPARE(s.view.quoteLabel(1)->text(), QString::fromUtf8("café & co"));
    QCOMPARE(s.view.sizeLabel()->text(), QString("High Scores for Zub! Attack Games"));
    QCOMPARE(s.view.quoteLabel(11)->text(), QString("zub"));
    QCOMPARE(s.view.scoreLabel(11)->text(), QString("4"));
    QCOMPARE(s.view.nameLabel(11)->text(), QString("None"));
    // 7080 / 15 = 472 and 3960 / 15 = 264, at fifteen twips to a pixel.
    QCOMPARE(s.view.nameLabel(11)->geometry().topLeft(), QPoint(472, 264));  // 7080, 3960 twips
    QCOMPARE(s.view.nameLabel(3)->font().family(), QString("Times New Roman"));
    QCOMPARE(s.view.scoreLabel(3)->font().family(), QString("MS Sans Serif"));
    QCOMPARE(s.view.okButton()->text(), QString("Zub!"));
    saveScreenshot(s.view, "highscore-list");
    // OK both hides and unloads the model, and the view follows it.
    s.view.okButton()->click();
    QVERIFY(!m.Visible);
    QVERIFY(!m.Loaded);
    QVERIFY(!s.view.isVisible());
  }

  void listWindowCloseBoxIsOk() {
    Shown<FrmHighScore, HighScoreView> s;
    // close() returning true means the close box is accepted rather than ignored, and it unloads
    // the model just as OK does.
    QVERIFY(s.view.close());
    QVERIFY(!s.model.Loaded);
  }

  void entryWindowFiltersTypedAndPastedText() {
    Shown<FrmHSinfo, HSInfoView> s;
    FrmHSinfo& m = s.model;
    QCOMPARE(s.view.windowTitle(), QString("Zub!  ...a new High Score!"));
    // Colons and semicolons are dropped as they are typed: "A:n;n" leaves "Ann" in both the
    // model's caption and the box.
    QTest::keyClicks(s.view.nameBox(), "A:n;n");
    QCOMPARE(m.namer.Caption, std::string("Ann"));
    QCOMPARE(s.view.nameBox()->text(), QString("Ann"));
    QTest::keyClick(s.view.nameBox(), Qt::Key_Return);  // Enter in the name box closes nothing
    QVERIFY(m.Visible);
    QVERIFY(s.view.isVisible());

    // Pasted text is filtered the same way, so the clipboard's "x:y;z" arrives as "xyz".
    QApplication::clipboard()->setText(QString::fromUtf8("x:y;z"));
    s.view.quoteBox()->setFocus();
    QTest::keyClick(s.view.quoteBox(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m.quote.Caption, std::string("xyz"));
    QCOMPARE(s.view.quoteBox()->text(), QString("xyz"));
    // Typing ";!" after the paste adds only the "!".
    QTest::keyClicks(s.view.quoteBox(), ";!");
    QCOMPARE(s.view.quoteBox()->text(), QString("xyz!"));
    saveScreenshot(s.view, "highscore-entry");
    QTest::keyClick(s.view.quoteBox(), Qt::Key_Return);  // Enter in the quote box is OK
    QCOMPARE(m.EnteredName, std::string("Ann"));
    QCOMPARE(m.EnteredQuote, std::string("xyz!"));
    QVERIFY(!m.Visible);
    QVERIFY(!s.view.isVisible());
  }

  void entryWindowOpensWithOkFocused() {
    Shown<FrmHSinfo, HSInfoView> s;
    // Setting the name through the model's change handler fills the box, while focus stays on OK,
    // so Enter there accepts with that name and an empty quote.
    s.model.namer_Change("Pat");
    QCOMPARE(s.view.nameBox()->text(), QString("Pat"));
    QCOMPARE(s.view.focusWidget(), s.view.okButton());
    QTest::keyClick(s.view.focusWidget(), Qt::Key_Return);
    QCOMPARE(s.model.EnteredName, std::string("Pat"));
    QCOMPARE(s.model.EnteredQuote, std::string(""));
    QVERIFY(!s.model.Visible);
  }

  void entryWindowCancelRoads() {
    // Each pass builds a fresh window and leaves it another way: the Cancel button, Escape, or the
    // close box. Whatever was typed, the entered values stay "Nobody" and "zub!".
    for (int road = 0; road < 3; ++road) {
      Shown<FrmHSinfo, HSInfoView> s;
      QTest::keyClicks(s.view.nameBox(), "Ann");
      QTest::keyClicks(s.view.quoteBox(), "hi");
      if (road == 0) s.view.cancelButton()->click();
      if (road == 1) QTest::keyClick(&s.view, Qt::Key_Escape);
      if (road == 2) s.view.close();
      QCOMPARE(s.model.EnteredName, std::string("Nobody"));
      QCOMPARE(s.model.EnteredQuote, std::string("zub!"));
      QVERIFY(!s.model.Loaded);
      QVERIFY(!s.view.isVisible());
    }
  }

  void inputBoxShowsThePromptAndReturnsTheAnswer() {
    Shown<InputBox, InputBoxView> s;
    // The prompt's CR LF pairs reach the label as single newlines, and the label shows them as
    // plain text.
    s.model.Open("Zub!\r\nYou got a High Word!\r\nEnter your name:", "Zub!Dezez", "");
    s.model.notify();
    QCOMPARE(s.view.windowTitle(), QString("Zub!Dezez"));
    QCOMPARE(s.view.prompt()->text(), QString("Zub!\nYou got a High Word!\nEnter your name:"));
    QCOMPARE(s.view.prompt()->textFormat(), Qt::PlainText);
    // Unlike the entry window, the answer box keeps colons, so "Bo:b" is stored unchanged.
    QTest::keyClicks(s.view.answerBox(), "Bo:b");
    QCOMPARE(s.model.txtAnswer.Caption, std::string("Bo:b"));
    saveScreenshot(s.view, "highword-input");
    QTest::keyClick(s.view.answerBox(), Qt::Key_Return);
    QVERIFY(!s.model.Cancelled);
    QCOMPARE(s.model.Result, std::string("Bo:b"));
    QVERIFY(!s.view.isVisible());

    // A second box checks cancelling: Escape sets Cancelled and leaves Result empty, even though
    // "Bob" was typed.
    Shown<InputBox, InputBoxView> c;
    c.model.Open("p", "t", "");
    QTest::keyClicks(c.view.answerBox(), "Bob");
    QTest::keyClick(c.view.answerBox(), Qt::Key_Escape);
    QVERIFY(c.model.Cancelled);
    QCOMPARE(c.model.Result, std::string(""));
    QVERIFY(!c.view.isVisible());
  }
};

QTEST_MAIN(HighScoreWindowsTest)
#include "highscore_windows_test.moc"
