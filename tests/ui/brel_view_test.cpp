/*
 * Qt tests that drive the game's main window and splash window through their Brel model. They
 * cover the menus and their shortcuts, when the window appears, how check marks move, closing and
 * exiting, drawing the board, layout by font, keyboard and mouse input, and the splash letters.
 * Each test builds its own Fixture, so no model, window or folder state carries from one test to
 * the next. Most tests call Form_Load first, because the window shows only then. After a test
 * changes the model directly, it calls sync() so the widgets take up the new tile captions,
 * colours and visibility.
 */
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "game/Brel.h"
#include "game/ui/BrelView.h"
#include "game/ui/SplashView.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColors.h"
#include "records/SettingsFile.h"
#include "support/FakeHost.h"
#include "support/MainWindowRig.h"
#include "support/TempFolder.h"

using namespace zub;

// With ZUB_SCREENSHOTS set to a folder, the tests leave pictures of the windows there.
void saveScreenshot(QWidget& w, const std::string& name) {
  // An unset or empty variable turns screenshots off, so the tests never write pictures unless
  // asked.
  const QByteArray dir = qgetenv("ZUB_SCREENSHOTS");
  if (dir.isEmpty()) return;
  // The result of save() is not checked, so a folder that cannot be written to leaves no picture
  // but does not fail a test.
  w.grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

// Every slot runs on the same QApplication, but each one makes its own Fixture, so the order of
// the slots does not matter.
class BrelViewTest : public QObject {
  Q_OBJECT

  struct Fixture : test::MainWindowRig {
    // The rig is built from this fixed text; later tests expect "cat" to be accepted as a word and
    // "coat" and "zzz" to be refused.
    Fixture() : MainWindowRig("zub\r\nzubwords\r\ncat\r\n") {}
    // The window up and active on a board with c, a, t at the bottom of columns 0 to 2.
    bool showCatBoard() {
      brel.Form_Load();
      const char* letters = "cat";
      // A tile's index is its column times 13 plus its row, and row 0 is the bottom, so c = 2
      // gives index 26, the bottom of column 2.
      for (int c = 0; c < 3; ++c) brel.Col[static_cast<std::size_t>(c * 13)].Caption = std::string(1, letters[c]);
      view.sync();
      // Key clicks reach the window only once it is active; if it never becomes active, this
      // returns false and the caller's QVERIFY fails.
      view.activateWindow();
      return QTest::qWaitForWindowActive(&view);
    }
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void menuBarHasTheFiveMenus() {
    Fixture f;
    QStringList titles;
    for (QAction* a : f.view.menuBar()->actions()) titles << a->text();
    // The titles are compared in order, so adding a menu or reordering them fails this test.
    QCOMPARE(titles, (QStringList{"&File", "&Options", "&Difficulty", "&Size", "&Info"}));
    // view.action() gives the QAction built for a model MenuItem; its shortcut must match the key
    // the game binds to that item.
    QCOMPARE(f.view.action(f.brel.mnuNewgame)->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(f.view.action(f.brel.mnuExit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(f.view.action(f.brel.mnuPause)->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(f.view.action(f.brel.mnuBacker)->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(f.view.action(f.brel.mnuKillMe)->text(), QString("&Zub! Kill Me!"));
  }

  void showsTheWindowOnceTheDictionaryIsIn() {
    Fixture f;
    // Before Form_Load, the rig has built the window but not shown it.
    QVERIFY(!f.view.isVisible());
    f.brel.Form_Load();
    QVERIFY(f.view.isVisible());
    QCOMPARE(f.view.windowTitle(), QString("Zub!Dezez"));
    QVERIFY(f.view.action(f.brel.mnuLBoard)->isChecked());
    QVERIFY(!f.view.action(f.brel.mnuPause)->isEnabled());  // untimed games by default
  }

  void menuChoicesMoveTheCheckMarks() {
    Fixture f;
    f.brel.Form_Load();
    // Triggering the QAction must reach the model: Hard sets DiffChoice to 3 and moves the check
    // mark from Easy.
    f.view.action(f.brel.mnuHard)->trigger();
    QCOMPARE(f.brel.settings.DiffChoice, short(3));
    QVERIFY(f.view.action(f.brel.mnuHard)->isChecked());
    QVERIFY(!f.view.action(f.brel.mnuEasy)->isChecked());
    f.view.action(f.brel.mnuSBoard)->trigger();
    QVERIFY(f.view.action(f.brel.mnuSBoard)->isChecked());
    QVERIFY(!f.view.action(f.brel.mnuLBoard)->isChecked());
  }

  // After the mark has moved twice, the items it left are drawn like the items it never held:
  // a check box (a checkable action) only on the checked item.
  void uncheckedItemsOfAMenuLookAlike() {
    Fixture f;
    f.brel.Form_Load();
    const std::vector<std::vector<MenuItem*>> menus = {
        {&f.brel.mnuEasy, &f.brel.mnuMedium, &f.brel.mnuHard, &f.brel.mnuKillMe},
        {&f.brel.mnuSBoard, &f.brel.mnuMBoard, &f.brel.mnuLBoard, &f.brel.mnuDirodBoy}};
    // Medium then Hard, and MBoard then SBoard: each menu's mark moves twice away from its
    // starting item.
    for (MenuItem* item : {&f.brel.mnuMedium, &f.brel.mnuHard, &f.brel.mnuMBoard, &f.brel.mnuSBoard})
      f.view.action(*item)->trigger();
    for (const auto& menu : menus) {
      int checked = 0;
      for (MenuItem* item : menu) {
        const QAction* a = f.view.action(*item);
        QCOMPARE(a->isChecked(), item->Checked);
        // An action is checkable only while its item is checked, so an unchecked item never draws
        // an empty check box.
        QCOMPARE(a->isCheckable(), item->Checked);
        checked += item->Checked;
      }
      // Checked is a bool that adds as 0 or 1, so this proves exactly one item of each menu holds
      // the mark.
      QCOMPARE(checked, 1);
    }
  }

  void closeBoxWritesTheSettingsAndEnds() {
    Fixture f;
    f.brel.Form_Load();
    // SoundChoice is changed after loading, so the first line of the file, expected to be this 0,
    // shows that the settings in memory were written on close.
    f.brel.settings.SoundChoice = 0;
    QVERIFY(f.view.close());
    QCOMPARE(f.host.endCalls, 1);
    // close() returning true means the close was accepted; ending goes through the host exactly
    // once.
    QCOMPARE(QString::fromStdString(f.folder.read(kSettingsFile)).left(3), QString("0\r\n"));
  }

  void ctrlXExits() {
    Fixture f;
    f.brel.Form_Load();
    f.view.activateWindow();
    // The window must be active before the key click, or Ctrl+X would not reach its shortcut.
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    QTest::keyClick(&f.view, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.host.endCalls, 1);
    QVERIFY(f.folder.exists(kSettingsFile));
  }

  void drawsTheBoardModel() {
    Fixture f;
    f.brel.Form_Load();
    f.brel.settings.BackChoice = 3;
    f.brel.NewGame();
    // These are the pixels expected for the default large board at the default font.
    QCOMPARE(f.view.size(), QSize(325, 433));
    // Indexes 0, 64 and 129 are the first, a middle and the last of the 130 tiles.
    for (int i : {0, 64, 129}) {
      const Tile& t = f.brel.Col[static_cast<std::size_t>(i)];
      QLabel* tile = f.view.tile(i);
      QVERIFY(tile->isVisible());
      QCOMPARE(tile->text(), QString::fromLatin1(t.Caption.c_str()));
      QCOMPARE(tile->palette().color(QPalette::WindowText), toQColor(t.ForeColor));
      // Each tile's place comes from its Left and Top in twips turned into pixels, and every tile
      // is 25 by 25.
      QCOMPARE(tile->geometry(), QRect(twipsToPixels(t.Left), twipsToPixels(t.Top), 25, 25));
    }
    // A tile of each class in its colour, a clicked one on light grey.
    Tile& t = f.brel.Col[0];
    for (auto [tag, colour] : {std::pair{"1", kButtonText}, std::pair{"2", kBlue}, std::pair{"3", kPurple}}) {
      t.Tag = tag;
      t.ForeColor = colour;
      // The single byte 0xFE must show as the character U+00FE, so the view reads captions as
      // Latin-1.
      t.Caption = "\xFE";  // þ
      t.BackColor = kClicked;
      f.view.sync();
      QCOMPARE(f.view.tile(0)->palette().color(QPalette::WindowText), toQColor(colour));
      // kClicked is drawn as the light grey 224, 224, 224 whatever the tile's class.
      QCOMPARE(f.view.tile(0)->palette().color(QPalette::Window), QColor(224, 224, 224));
      QCOMPARE(f.view.tile(0)->text(), QString(QChar(0xFE)));
    }
    f.brel.mnuSBoard_Click();
    f.brel.NewGame();
    f.view.sync();
    QVERIFY(f.view.tile(0)->isVisible());
    // On the small board, column 6 and row 7 of column 0 fall outside the board, so those tiles
    // are hidden.
    QVERIFY(!f.view.tile(6 * 13)->isVisible());
    QVERIFY(!f.view.tile(7)->isVisible());
    QCOMPARE(f.view.button(f.brel.endscore)->text(), QString("Give Up"));
    QCOMPARE(f.view.label(f.brel.scorelabel)->text(), QString("Score:"));
    QCOMPARE(f.view.label(f.brel.scorelabel)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QVERIFY(!f.view.label(f.brel.bonuslabel)->isVisible());
    (void)f.view.grab();
    QCOMPARE(f.view.canvas()->paintedPicture(), 3);
    saveScreenshot(f.view, "board-small");
  }

  void layoutFollowsTheFontSize() {
    // A fresh Fixture is made for each font, so each Form_Load reads its own settings file from an
    // empty folder.
    for (short font : {0, 1, 2}) {
      Fixture f;
      // Only the second line varies, giving the font choice 0, 1 or 2 that Form_Load reads back.
      f.folder.write("zubwords.ini", "1\r\n" + std::to_string(font) + "\r\n0\r\n10\r\n30\r\n1\r\n5\r\n3\r\n1\r\n0\r\n");
      f.brel.Form_Load();
      // The window size follows the model's Width and Height, which the layout derives from the
      // font.
      QCOMPARE(f.view.size(), QSize(twipsToPixels(f.brel.Width), twipsToPixels(f.brel.Height)));
      QCOMPARE(f.view.tile(0)->font().pointSizeF(), f.brel.fsize[static_cast<std::size_t>(font)]);
      QVERIFY(f.view.label(f.brel.timeplace)->isVisible());
      saveScreenshot(f.view, "board-font" + std::to_string(font));
    }
  }

  // The window keeps the size its layout gives it, so it offers no maximise button; minimise and
  // close stay. Also after a new layout has fixed another size.
  void fixedSizeWindowOffersNoMaximise() {
    Fixture f;
    f.brel.Form_Load();
    for (short font : {short(0), short(2)}) {
      f.brel.settings.FontChoice = font;
      // LayoutBoard is run again with another font, and the window must keep a fixed size and the
      // same title-bar buttons each time.
      f.brel.LayoutBoard();
      QCOMPARE(f.view.minimumSize(), f.view.maximumSize());
      const Qt::WindowFlags flags = f.view.windowFlags();
      QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
      QVERIFY(flags & Qt::WindowMinimizeButtonHint);
      QVERIFY(flags & Qt::WindowCloseButtonHint);
      QVERIFY(f.view.isVisible());
    }
  }

  void typingAndClickingReachTheGame() {
    Fixture f;
    QVERIFY(f.showCatBoard());
    QTest::mouseClick(f.view.entryBox(), Qt::LeftButton);  // clears the bonus-word prompt
    QTest::keyClicks(f.view.entryBox(), "ca");
    QCOMPARE(f.brel.txtInputWord.Caption, std::string("ca"));
    // ClickPath[0] is expected to follow the length of the word in the box: 2 for "ca", 4 for
    // "coat", and 0 after a submit.
    QCOMPARE(f.brel.ClickPath[0], short(2));
    QTest::keyClick(f.view.entryBox(), Qt::Key_Backspace);
    QCOMPARE(f.brel.txtInputWord.Caption, std::string("c"));
    // Tiles 13 and 26 are the bottoms of columns 1 and 2, holding a and t, so clicking them after
    // "c" makes "cat".
    QTest::mouseClick(f.view.tile(13), Qt::LeftButton);
    QTest::mouseClick(f.view.tile(26), Qt::LeftButton);
    QCOMPARE(f.view.entryBox()->text(), QString("cat"));
    // The entries after ClickPath[0] hold the tile indexes clicked, so the second letter comes
    // from tile 13.
    QCOMPARE(f.brel.ClickPath[2], short(13));
    QCOMPARE(f.view.tile(13)->palette().color(QPalette::Window), QColor(224, 224, 224));
    // An edit in the middle forgets the clicked tiles from there on.
    f.view.entryBox()->setCursorPosition(1);
    QTest::keyClick(f.view.entryBox(), Qt::Key_O);
    QCOMPARE(f.brel.txtInputWord.Caption, std::string("coat"));
    // The tiles clicked from the edited place on are dropped, and their entries read -1.
    QCOMPARE(f.brel.ClickPath[0], short(4));
    QCOMPARE(f.brel.ClickPath[2], short(-1));
    // "coat" is not in the rig's word list, so Return reports it as invalid and empties the box.
    QTest::keyClick(f.view.entryBox(), Qt::Key_Return);
    QCOMPARE(f.brel.blahplace.Caption, std::string("Not a valid word"));
    QCOMPARE(f.view.entryBox()->text(), QString());
    QCOMPARE(f.view.label(f.brel.blahplace)->text(), QString("Not a valid word"));
    // Ctrl+X in the entry box is still the Exit command.
    QTest::keyClick(f.view.entryBox(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.host.endCalls, 1);
  }

  void doubleClickOnATileAddsItOnceAndSubmits() {
    Fixture f;
    QVERIFY(f.showCatBoard());
    QTest::mouseClick(f.view.tile(0), Qt::LeftButton);
    QTest::mouseClick(f.view.tile(13), Qt::LeftButton);
    // Through the window, so that the platform makes the double click out of two presses.
    QLabel* t = f.view.tile(26);
    // mouseDClick on the window handle takes window coordinates, so the tile's centre is mapped
    // into the view.
    QTest::mouseDClick(f.view.windowHandle(), Qt::LeftButton, {}, t->mapTo(&f.view, t->rect().center()));
    QCOMPARE(f.brel.blahplace.Caption, std::string("cat"));
    QVERIFY(f.brel.game.Score > 0);
    // The release that ends the double click adds nothing: a letter has fallen into that slot.
    QVERIFY(!f.brel.Col[26].Caption.empty());
    QCOMPARE(f.view.entryBox()->text(), QString());
    QCOMPARE(f.brel.ClickPath[0], short(0));
    // After a submit, no tile of the 130 is left in the clicked colour.
    for (int i = 0; i < 130; ++i) QCOMPARE(f.brel.Col[static_cast<std::size_t>(i)].BackColor, kButtonFace);
  }

  void buttonsAndEscReachTheGame() {
    Fixture f;
    f.brel.Form_Load();
    f.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    QTest::mouseClick(f.view.tile(0), Qt::LeftButton);
    // A click on tile 0 alone puts its letter into the word, which the Clear Word button then
    // empties.
    QVERIFY(!f.brel.txtInputWord.Caption.empty());
    QTest::mouseClick(f.view.button(f.brel.clearword), Qt::LeftButton);
    QVERIFY(f.brel.txtInputWord.Caption.empty());
    f.view.entryBox()->setFocus();
    QTest::keyClick(f.view.entryBox(), Qt::Key_Escape);
    // Either check is accepted, since some platforms report the minimised state only through
    // windowState().
    QVERIFY(f.view.isMinimized() || f.view.windowState() & Qt::WindowMinimized);
    QTest::mouseClick(f.view.button(f.brel.endscore), Qt::LeftButton);
    QVERIFY(f.brel.game.GameOver);
    // After Give Up, the tiles and the entry box are disabled, so no more input reaches the ended
    // game.
    QVERIFY(!f.view.tile(0)->isEnabled());
    QVERIFY(!f.view.entryBox()->isEnabled());
  }

  // From the word box, Tab reaches "Enter Word", "Clear Word" and "Give Up" in turn and comes back
  // (Shift+Tab the other way); Space presses the button that has the focus. A click on a button
  // leaves the focus in the word box, so the next word is typed straight away.
  void keyboardReachesTheButtonsAndClicksKeepTheWordBox() {
    Fixture f;
    QVERIFY(f.showCatBoard());
    QLineEdit* box = f.view.entryBox();
    QPushButton* enter = f.view.button(f.brel.enter);
    QPushButton* clear = f.view.button(f.brel.clearword);
    QPushButton* giveUp = f.view.button(f.brel.endscore);
    // A key goes where the focus is, as it does from the keyboard.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
      // The key is sent to whichever widget holds the focus, so Tab moves from where the last key
      // left it.
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // QTRY_COMPARE waits through event-loop passes, since the focus may land in the box only after
    // the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), box);
    for (QWidget* next : std::vector<QWidget*>{enter, clear, giveUp, box}) {
      press(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), giveUp);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::mouseClick(box, Qt::LeftButton);  // clears the bonus-word prompt
    QTest::keyClicks(box, "ca");
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(f.brel.txtInputWord.Caption, std::string());
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "cat");
    QTest::mouseClick(enter, Qt::LeftButton);
    QCOMPARE(f.brel.blahplace.Caption, std::string("cat"));
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClicks(box, "zz");
    // From the box, two Tabs pass Enter Word and stop on Clear Word.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), clear);
    press(Qt::Key_Space);
    QCOMPARE(f.brel.txtInputWord.Caption, std::string());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "zzz");
    // One Tab from the box reaches Enter Word, so Space submits "zzz", which is refused.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    QCOMPARE(f.brel.blahplace.Caption, std::string("Not a valid word"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), giveUp);
    press(Qt::Key_Space);
    QVERIFY(f.brel.game.GameOver);
  }

  void splashDrawsTheTitleLetters() {
    Fixture f;
    SplashView splash(f.brel.frmSplash);
    // The lambda holds splash by reference; both are locals of this test, so each model change
    // redraws a live view.
    f.brel.frmSplash.changed = [&] { splash.sync(); };
    QVERIFY(splash.hasBackground());
    QCOMPARE(splash.size(), QSize(488, 303));
    f.brel.frmSplash.Form_Load();
    QVERIFY(splash.isVisible());
    QVERIFY(!splash.letter(0)->isVisible());
    f.source.draws = {0.0f, 0.0f};
    f.brel.InitTitleAnimation();
    f.brel.AnimateTitle(0);
    QVERIFY(splash.letter(0)->isVisible());
    // AnimateTitle(0) shows the first letter at its starting place, -1500 twips on each axis.
    QCOMPARE(splash.letter(0)->pos(), QPoint(twipsToPixels(-1500), twipsToPixels(-1500)));
    f.brel.AnimateTitle(52);
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(splash.letter(i)->text(), QString(QChar("Zub!words"[i])));
      // PlainText keeps a letter such as "!" from being read as rich text.
      QCOMPARE(splash.letter(i)->textFormat(), Qt::PlainText);
      // The letters end in a row: letter i sits at i times 720 plus 340 twips across, so letter 1
      // sits at 1060 twips, and each is 50 pixels square.
      QCOMPARE(splash.letter(i)->geometry(), QRect(twipsToPixels(i * 720 + 340), twipsToPixels(1320), 50, 50));
    }
    QCOMPARE(splash.loadingLabel()->text(), QString("Loading Dictionary...."));
    QCOMPARE(splash.letter(2)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(splash.letter(4)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    f.brel.frmSplash.Unload();
    QVERIFY(!splash.isVisible());
  }

  // "Loading Dictionary...." is light text for the dark picture: it stands on the picture itself,
  // with no box of its own around the letters.
  void splashLoadingTextStandsOnThePicture() {
    Fixture f;
    SplashView splash(f.brel.frmSplash);
    f.brel.frmSplash.changed = [&] { splash.sync(); };
    f.brel.frmSplash.Form_Load();
    QVERIFY(splash.loadingLabel()->isVisible());
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveScreenshot(splash, "splash");
    // The reference is the splash picture alone, drawn at the window's size onto black, with no
    // label on it.
    QImage picture(shown.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QSvgRenderer(QStringLiteral(":/assets/splash.svg")).render(&painter, QRectF(QPointF(0, 0), QSizeF(splash.size())));
    painter.end();
    const QRect label = splash.loadingLabel()->geometry();
    int same = 0, text = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
      for (int x = label.left(); x <= label.right(); ++x) {
        if (shown.pixel(x, y) == picture.pixel(x, y)) ++same;
        // This colour, 0xC0FFFF, is the light text colour the label is expected to draw in.
        if (QColor(shown.pixel(x, y)) == QColor(0xC0, 0xFF, 0xFF)) ++text;
      }
    const int all = label.width() * label.height();
    // At least 80% of the label's pixels must match the bare picture: a label of 4000 pixels needs
    // 3200 that match.
    QVERIFY2(same * 10 >= all * 8, qPrintable(QString("%1 of %2 pixels show the picture").arg(same).arg(all)));
    QVERIFY(text > 0);  // and the text is drawn, in its own colour
    f.brel.frmSplash.Unload();
  }
};

// The class is declared in this .cpp with Q_OBJECT, so the included moc output supplies its
// meta-object for QTEST_MAIN to run the slots.
QTEST_MAIN(BrelViewTest)
#include "brel_view_test.moc"
