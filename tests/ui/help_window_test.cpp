/*
 * Drives the instructions window through its Qt view in three ways: a fixture joining the FrmHelp
 * model to its FrmHelpView directly over a fake host, a real game opening it from the Info menu,
 * and a bare desktop host whose ShowModal blocks. In the blocking cases the test's actions are
 * queued first, by onModal or a zero-delay timer, and they run inside the window's modal loop. The
 * model holds position in twips and the view in pixels, so expected geometry goes through
 * twipsToPixels.
 */
#include <QtTest>

#include "app/GameApp.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/VbColors.h"
#include "support/FakeHost.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"
#include "windows/FrmHelp.h"
#include "windows/ui/FrmHelpView.h"
#include "windows/ui/FrmHotkeysView.h"
#include "windows/ui/QtScreen.h"
#include "windows/ui/WindowViews.h"

using namespace zub;

namespace {

// Writes a PNG only when ZUB_SCREENSHOTS names a folder; if it is unset or empty, nothing is
// saved.
void saveScreenshot(QWidget& w, const std::string& name) {
  const QByteArray dir = qgetenv("ZUB_SCREENSHOTS");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

// Clicks the row's centre on the viewport, because a list takes its mouse input there and the item
// rectangle is in viewport coordinates.
void clickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

  struct Fixture {
    // With no host to show the form, Loaded and Visible are set by hand. The changed hook is set
    // before Form_Load so that the changes made while loading also reach the view.
    Fixture() {
      help.changed = [this] { view.sync(); };
      help.Loaded = help.Visible = true;
      help.Form_Load();
      view.show();
    }
    // The hook captures this and calls the view. The view is destroyed before help, so the hook is
    // cleared first and no late change can reach a destroyed view.
    ~Fixture() { help.changed = nullptr; }
    // Declaration order matters: help takes the host, and the view takes help, so each must be
    // built before the next.
    test::FakeHost host;
    FrmHelp help{host, qtScreenTwips};
    FrmHelpView view{help};
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void showsBothTopicListsAndAnEmptyBox() {
    Fixture f;
    QCOMPARE(f.view.windowTitle(), QString("Zub! Instructions!"));
    QCOMPARE(f.view.list1()->count(), 8);
    QCOMPARE(f.view.list2()->count(), 10);
    QCOMPARE(f.view.list1()->item(2)->text(), QString("  Zub! Attack"));
    QCOMPARE(f.view.list2()->item(9)->text(), QString("  Latest Version!"));
    QVERIFY(f.view.list1()->selectedItems().isEmpty());
    QVERIFY(f.view.text()->toPlainText().isEmpty());
    QVERIFY(f.view.text()->isReadOnly());
    // The box's twips rectangle (left 120, top 3600, width 6015, height 2745) is converted the
    // same way the view converts it.
    QCOMPARE(f.view.text()->geometry(), QRect(twipsToPixels(120), twipsToPixels(3600), twipsToPixels(6015), twipsToPixels(2745)));
    QCOMPARE(f.view.hotKeysButton()->text(), QString("HotKeys"));
    QVERIFY(f.view.hotKeysButton()->font().bold());
    QVERIFY(!f.view.logo()->picture().isNull());
  }

  void clickedTopicShowsItsTextAndClearsTheOtherList() {
    Fixture f;
    clickRow(f.view.list1(), 4);
    QCOMPARE(f.view.text()->toPlainText(),
             QString("Bonuses are given for removing all or almost all of the letters and are scaled for each difficulty "
                     "level.\nAdditionally, a timed game gives a bonus based on time, difficulty level, and number of "
                     "letters removed."));
    // The newline in the topic text splits it into two blocks.
    QCOMPARE(f.view.text()->document()->blockCount(), 2);  // two paragraphs
    saveScreenshot(f.view, "instructions");

    clickRow(f.view.list2(), 3);
    QVERIFY(f.view.text()->toPlainText().startsWith("In single player mode"));
    QVERIFY(f.view.list1()->selectedItems().isEmpty());
    QCOMPARE(f.view.list2()->currentRow(), 3);

    // Clicking a list also clears the selection in the other list, as the earlier click on list2
    // cleared list1.
    clickRow(f.view.list1(), 4);  // the same topic as before: shown again
    QVERIFY(f.view.text()->toPlainText().startsWith("Bonuses are given"));
    QVERIFY(f.view.list2()->selectedItems().isEmpty());

    // A row with no topic text empties the box instead of leaving the previous topic.
    clickRow(f.view.list2(), 0);  // Options/Settings
    QVERIFY(f.view.text()->toPlainText().isEmpty());
  }

  // Opened by the Info menu over a running game, with its first list taking the focus: no topic
  // shows until the player picks one, by the arrow keys or a click.
  void opensFromTheMenuWithNoTopicUntilOnePicked() {
    test::TempFolder folder;
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    GameApp app(folder.path());
    QVERIFY(app.start());
    bool focused = false;
    // The -2 and true starting values differ from the expected -1 and false, so passing the checks
    // proves that the handler ran and read the lists.
    int current1 = -2, current2 = -2;
    bool selected = true;
    QString atOpening, afterDown, afterClick;
    test::onModal<FrmHelpView>([&](FrmHelpView* v) {
      // The list may take the focus only after the window appears, so this polls until it does or
      // times out.
      focused = QTest::qWaitFor([v] { return v->list1()->hasFocus(); });
      current1 = v->list1()->currentRow();
      current2 = v->list2()->currentRow();
      selected = !v->list1()->selectedItems().isEmpty() || !v->list2()->selectedItems().isEmpty();
      atOpening = v->text()->toPlainText();
      QTest::keyClick(v->list1(), Qt::Key_Down);
      afterDown = v->text()->toPlainText();
      clickRow(v->list2(), 1);
      afterClick = v->text()->toPlainText();
      v->okButton()->click();
    });
    // This blocks until the window closes, so all reading and clicking happens in the handler
    // registered above.
    app.brelView().action(app.brel().mnuInstruct)->trigger();
    QVERIFY(focused);
    QCOMPARE(atOpening, QString());
    QCOMPARE(current1, -1);
    QCOMPARE(current2, -1);
    QVERIFY(!selected);
    QVERIFY2(afterDown.startsWith("Connect letters in any direction"), qPrintable(afterDown));
    QVERIFY2(afterClick.startsWith("10 Languages are available."), qPrintable(afterClick));
  }

  void hotKeysOpensTheCardWhereTheMovedWindowStood() {
    QtHost host;
    registerWindowViews(host);
    FrmHelp help(host, qtScreenTwips);
    QPoint movedTo;
    // Runs once ShowModal's loop is going, when the help view is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<FrmHelpView*>(QApplication::activeModalWidget());
      QVERIFY(view);
      view->move(view->pos() + QPoint(37, 21));  // the player drags it
      // Waits until the model's Left and Top, in twips, follow the dragged view, because the card
      // opens at the model's position.
      QTRY_COMPARE(QPoint(twipsToPixels(help.Left), twipsToPixels(help.Top)), view->pos());
      movedTo = view->pos();
      QTest::mouseClick(view->hotKeysButton(), Qt::LeftButton);
    });
    help.ShowModal();
    // By the time ShowModal returns, HotKeys has closed the help window, but the card it opened
    // stays up without being modal.
    QVERIFY(!help.Loaded);
    auto* card = dynamic_cast<FrmHotkeysView*>(host.viewOf(help.frmHotkeys));
    QVERIFY(card);
    QVERIFY(card->isVisible());
    QVERIFY(!card->isModal());
    QCOMPARE(card->pos(), movedTo);
    QTest::mouseClick(card->okButton(), Qt::LeftButton);
    QVERIFY(!help.frmHotkeys.Loaded);
    // OK on the card unloads it, and the host drops its view.
    QVERIFY(host.viewOf(help.frmHotkeys) == nullptr);
  }

  void okClosesTheWindow() {
    QtHost host;
    registerWindowViews(host);
    FrmHelp help(host, qtScreenTwips);
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<FrmHelpView*>(QApplication::activeModalWidget());
      QVERIFY(view);
      QTest::mouseClick(view->okButton(), Qt::LeftButton);
    });
    help.ShowModal();
    QVERIFY(!help.Loaded);
    // Closing help also leaves the hotkey card unloaded, though it was never opened here.
    QVERIFY(!help.frmHotkeys.Loaded);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
