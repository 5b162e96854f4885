// An update taken from the running game, against a real HTTP server on 127.0.0.1: the new program
// goes to the updater and the game closes, so the updater, which waits for the game to end, can
// put it in place.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>
#include <filesystem>

#include "app/GameApp.h"
#include "platform/qt/Fonts.h"
#include "records/SettingsFile.h"
#include "support/FakeUpdater.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "support/TestPrograms.h"
#include "windows/ui/FrmAboutView.h"
#include "windows/ui/FrmUpdateView.h"

using namespace zub;

class GameUpdateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  // One case only: once the program has ended, no event loop of this process runs again.
  void okAfterTheDownloadHandsOverAndEndsTheGame() {
    test::TestHttpServer server;
    server.serve("/zub/ver.txt", "99.0,none,none\r\n");
    server.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW PROGRAM"));
    test::TempFolder folder;
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    int applied = 0;
    GameApp app(folder.path(), {server.baseUrl(), [&] { return std::make_unique<test::FakeUpdater>(applied); }});
    QVERIFY(app.start());
    Brel& brel = app.brel();

    // Info, About, Check for Updates.
    test::onModal<FrmAboutView>([](FrmAboutView* about) { QTest::mouseClick(about->updateLink(), Qt::LeftButton); });
    app.brelView().action(brel.mnuAbout)->trigger();
    auto* update = dynamic_cast<FrmUpdateView*>(app.host().viewOf(app.frmUpdate()));
    QVERIFY(update);
    QVERIFY(update->isVisible());
    QCOMPARE(update->status()->text(), QString("There is an update available to version 99.0"));

    QTest::mouseClick(update->getNewButton(), Qt::LeftButton);
    QCOMPARE(update->status()->text(),
             QString("Download complete. Click OK to restart with the new version of Zub!words."));
    QCOMPARE(folder.read("zub!dezez.new"), test::programForThisMachine("NEW PROGRAM"));

    std::filesystem::remove(folder / kSettingsFile);
    QString asked;
    test::onModal<QMessageBox>([&asked](QMessageBox* box) {  // the local server is plain http
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(update->okButton(), Qt::LeftButton);

    QCOMPARE(asked, QString("The new version was downloaded without encryption (http). Install it anyway?"));
    QCOMPARE(applied, 1);
    QVERIFY(brel.Unloaded);
    QVERIFY(app.host().ended());
    QVERIFY(folder.exists(kSettingsFile));
    QVERIFY(!app.brelView().isVisible());
    QCOMPARE(server.requests(), (std::vector<std::string>{"/zub/ver.txt", "/zub/zub!dezez.new"}));
  }
};

QTEST_MAIN(GameUpdateTest)
#include "game_update_test.moc"
