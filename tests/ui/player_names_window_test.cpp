/*
 * Qt tests for the two-player names window: its default names and focus, which gestures empty a
 * name box, how each way of closing it affects the stored names, and its modal display through the
 * host. The Window helper builds a names array, a FrmPlayerNames model over that array and a
 * PlayerNamesView over the model, and redraws the view whenever the model reports a change.
 * Game-level tests drive a started GameApp through the options dialog, queuing answers for each
 * modal window before the menu action opens them. The players' names are read from indexes 1 and 2
 * of the three-element array.
 */
#include <QMenu>
#include <QtTest>
#include <functional>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "game/FrmPlayerNames.h"
#include "game/ui/PlayerNamesView.h"
#include "options/ui/OptionsView.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"

using namespace zub;
using test::onModal;

namespace {

// Settings -> Players: One or Two -> OK, on the running game; switching to two players opens the
// names window, which `names` then answers.
void choosePlayers(GameApp& app, int playersOption, std::function<void(PlayerNamesView*)> names = {}) {
  // The answers are queued before the menu action fires at the end, because the options dialog,
  // and then the names window, open during that trigger.
  onModal<OptionsView>([playersOption](OptionsView* v) {
    auto& model = static_cast<FrmOptions&>(v->form());
    // Option 0 makes one player and option 1 makes two, as the tests below show by checking
    // TwoPlayer.
    v->option(model.playop, playersOption)->click();
    v->button(model.cmdOK)->click();
  });
  // Without a names callback, nothing answers the names window, so this is only safe when it will
  // not open.
  if (names) onModal<PlayerNamesView>(std::move(names));
  app.brelView().action(app.brel().mnuOpPage)->trigger();
}

// In two-player mode these labels show the two names, so the tests read them to see what was
// stored.
QStringList scoreLabels(GameApp& app) {
  return {app.brelView().label(app.brel().scorelabel)->text(), app.brelView().label(app.brel().bonuslabel)->text()};
}

}  // namespace

class PlayerNamesWindowTest : public QObject {
  Q_OBJECT

  // The window over a names array, redrawn on every change of its model.
  struct Window {
    explicit Window(std::array<std::string, 3> earlier = {}) : names(std::move(earlier)) {
      // The callback captures this, so a Window must stay where it was built and not be copied or
      // moved.
      model.changed = [this] { view.sync(); };
    }
    bool open() {
      // Loaded going back to false is how the tests below detect that the window closed.
      model.Visible = model.Loaded = true;
      view.show();
      return QTest::qWaitForWindowActive(&view);
    }
    // Declaration order matters: the model binds to names and the view to the model, so each must
    // already be constructed.
    std::array<std::string, 3> names;
    FrmPlayerNames model{names};
    PlayerNamesView view{model};
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void opensWithOkFocusedAndTheDefaultNames() {
    Window w;
    QVERIFY(w.open());
    auto& [names, model, view] = w;
    QCOMPARE(view.windowTitle(), QString("Zub! Two Players!"));
    QCOMPARE(view.nameBox(0)->text(), QString("Player1"));
    QCOMPARE(view.nameBox(1)->text(), QString("Player2"));
    QVERIFY(view.okButton()->hasFocus());
    QTest::mouseClick(view.okButton(), Qt::LeftButton);
    // With OK and the default names, the first box's name lands at index 1.
    QCOMPARE(names[1], std::string("Player1"));
    QVERIFY(!model.Loaded);
  }

  void tabbingEmptiesTheBoxesAndEnterInTheSecondCloses() {
    Window w;
    QVERIFY(w.open());
    auto& [names, model, view] = w;
    // From the focused OK button, one Tab reaches Cancel and a second reaches the first box,
    // emptying it.
    QTest::keyClick(&view, Qt::Key_Tab);  // Cancel
    QTest::keyClick(&view, Qt::Key_Tab);  // first box
    QVERIFY(view.nameBox(0)->hasFocus());
    QCOMPARE(view.nameBox(0)->text(), QString());
    QTest::keyClicks(view.nameBox(0), "Ann");
    QTest::keyClick(view.nameBox(0), Qt::Key_Return);
    QVERIFY(model.Loaded);  // Enter in the first box does not close
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClicks(view.nameBox(1), "Bob");
    QTest::keyClick(view.nameBox(1), Qt::Key_Return);
    QCOMPARE(names[1], std::string("Ann"));
    QCOMPARE(names[2], std::string("Bob"));
    QVERIFY(!model.Loaded);
  }

  void closedByTheCloseBoxOrEscKeepsTheEarlierNames() {
    const std::vector<std::pair<const char*, std::function<void(PlayerNamesView&)>>> ways = {
        {"close box", [](PlayerNamesView& v) { v.close(); }},
        {"Esc", [](PlayerNamesView& v) { QTest::keyClick(v.nameBox(1), Qt::Key_Escape); }},
    };
    for (const auto& [way, closeIt] : ways) {
      // Each way gets a fresh window that starts with names already stored, so the edits must be
      // discarded.
      Window w({"", "Ann", "Bob"});
      QVERIFY(w.open());
      auto& [names, model, view] = w;
      QTest::mouseClick(view.nameBox(1), Qt::LeftButton);
      QTest::keyClicks(view.nameBox(1), "Cy");
      closeIt(view);
      QVERIFY2(!model.Visible && !model.Loaded, way);
      QVERIFY2(!view.isVisible(), way);
      QCOMPARE(names[1], std::string("Ann"));
      QCOMPARE(names[2], std::string("Bob"));
    }
  }

  // With no names stored yet, Esc and the close box store the boxes' names as Cancel does; once
  // names are stored, they keep them.
  void theFirstWindowClosedAnyWayNamesBothPlayers() {
    const std::vector<std::pair<const char*, std::function<void(PlayerNamesView*)>>> ways = {
        {"Esc", [](PlayerNamesView* v) { QTest::keyClick(v->nameBox(1), Qt::Key_Escape); }},
        {"close box", [](PlayerNamesView* v) {
           QVERIFY(QTest::qWaitForWindowActive(v));
           QTest::mouseClick(v->nameBox(0), Qt::LeftButton);  // emptied: stored as "Zub!1"
           v->close();
         }},
    };
    // Expected labels for each way: Esc keeps both defaults, while the close-box path empties the
    // first box first and so stores "Zub!1".
    const std::vector<QStringList> firstNames = {{"Player1", "Player2"}, {"Zub!1", "Player2"}};
    for (std::size_t i = 0; i < ways.size(); ++i) {
      const auto& [way, closeIt] = ways[i];
      test::TempFolder folder;
      // A dictionary file is written first, so the app has words to start with.
      folder.write("eng_dict.txt", "cat\r\ndog\r\n");
      GameApp app(folder.path());
      QVERIFY(app.start());
      app.brel().settings.SoundChoice = 1;
      choosePlayers(app, 1, closeIt);
      QVERIFY2(app.brel().game.TwoPlayer, way);
      QCOMPARE(scoreLabels(app), firstNames[i]);

      // Going back to one player and then to two is what reopens the names window.
      choosePlayers(app, 0);
      choosePlayers(app, 1, [](PlayerNamesView* v) {
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTest::mouseClick(v->nameBox(0), Qt::LeftButton);
        QTest::keyClicks(v->nameBox(0), "Ann");
        QTest::mouseClick(v->nameBox(1), Qt::LeftButton);
        QTest::keyClicks(v->nameBox(1), "Bob");
        v->okButton()->click();
      });
      QCOMPARE(scoreLabels(app), (QStringList{"Ann", "Bob"}));
      choosePlayers(app, 0);
      // Now that names are stored, closing the same way as before must leave them unchanged.
      choosePlayers(app, 1, closeIt);
      QCOMPARE(scoreLabels(app), (QStringList{"Ann", "Bob"}));
    }
  }

  void onlyAClickOrTabIntoABoxEmptiesIt() {
    Window w;
    QVERIFY(w.open());
    auto& [names, model, view] = w;
    QTest::mouseClick(view.nameBox(0), Qt::LeftButton);
    QCOMPARE(view.nameBox(0)->text(), QString());
    QTest::keyClicks(view.nameBox(0), "Ann");
    // The focus leaves the window and comes back to the box: its name stays.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(view.nameBox(0)->hasFocus());
    QCOMPARE(view.nameBox(0)->text(), QString("Ann"));
    QMenu menu(&view);
    menu.addAction(QStringLiteral("Copy"));
    // The popup takes focus away from the box; when it closes, focus returns without emptying the
    // box.
    menu.popup(view.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QVERIFY(view.nameBox(0)->hasFocus());
    QCOMPARE(view.nameBox(0)->text(), QString("Ann"));
    // Back into the box by Shift+Tab or by a click empties it again.
    QTest::keyClick(view.nameBox(0), Qt::Key_Tab);
    QTest::keyClicks(view.nameBox(1), "Bob");
    QTest::keyClick(view.nameBox(1), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(view.nameBox(0)->text(), QString());
    QTest::mouseClick(view.nameBox(1), Qt::LeftButton);
    QCOMPARE(view.nameBox(1)->text(), QString());
  }

  void shownModallyThroughTheHost() {
    QtHost host;
    host.registerView<FrmPlayerNames>([](FrmPlayerNames& m) { return new PlayerNamesView(m); });
    std::array<std::string, 3> names;
    FrmPlayerNames model(names);
    // A zero-delay timer fires only once showModal's event loop is running, which lets it find the
    // dialog.
    QTimer::singleShot(0, [&] {
      auto* view = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(view);
      view->findChildren<QPushButton*>().at(1)->click();  // Cancel
    });
    host.showModal(model);
    // With no names stored yet, Cancel stores the default box names, as the comment on the earlier
    // test says.
    QCOMPARE(names[2], std::string("Player2"));
  }
};

QTEST_MAIN(PlayerNamesWindowTest)
#include "player_names_window_test.moc"
