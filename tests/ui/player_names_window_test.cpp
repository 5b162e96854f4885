#include <QMenu>
#include <QtTest>
#include <functional>
#include <utility>
#include <vector>

#include "game/FrmPlayerNames.h"
#include "game/ui/PlayerNamesView.h"
#include "platform/qt/QtHost.h"

using namespace zub;

class PlayerNamesWindowTest : public QObject {
  Q_OBJECT

  // The window over a names array, redrawn on every change of its model.
  struct Window {
    explicit Window(std::array<std::string, 3> earlier = {}) : names(std::move(earlier)) {
      model.changed = [this] { view.sync(); };
    }
    bool open() {
      model.Visible = model.Loaded = true;
      view.show();
      return QTest::qWaitForWindowActive(&view);
    }
    std::array<std::string, 3> names;
    FrmPlayerNames model{names};
    PlayerNamesView view{model};
  };

 private slots:
  void opensWithOkFocusedAndTheDefaultNames() {
    Window w;
    QVERIFY(w.open());
    auto& [names, model, view] = w;
    QCOMPARE(view.windowTitle(), QString("Zub! Two Players!"));
    QCOMPARE(view.nameBox(0)->text(), QString("Player1"));
    QCOMPARE(view.nameBox(1)->text(), QString("Player2"));
    QVERIFY(view.okButton()->hasFocus());
    QTest::mouseClick(view.okButton(), Qt::LeftButton);
    QCOMPARE(names[1], std::string("Player1"));
    QVERIFY(!model.Loaded);
  }

  void tabbingEmptiesTheBoxesAndEnterInTheSecondCloses() {
    Window w;
    QVERIFY(w.open());
    auto& [names, model, view] = w;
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

  void closedByTheCloseBoxOrEscStoresNothing() {
    const std::vector<std::pair<const char*, std::function<void(PlayerNamesView&)>>> ways = {
        {"close box", [](PlayerNamesView& v) { v.close(); }},
        {"Esc", [](PlayerNamesView& v) { QTest::keyClick(v.nameBox(1), Qt::Key_Escape); }},
    };
    for (const auto& [way, closeIt] : ways) {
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
    QTimer::singleShot(0, [&] {
      auto* view = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(view);
      view->findChildren<QPushButton*>().at(1)->click();  // Cancel
    });
    host.showModal(model);
    QCOMPARE(names[2], std::string("Player2"));
  }
};

QTEST_MAIN(PlayerNamesWindowTest)
#include "player_names_window_test.moc"
