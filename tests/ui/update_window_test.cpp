// The update window on screen, fed by a real HTTP server on 127.0.0.1, and the outside updater.
#include <QProcess>
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "platform/FileIO.h"
#include "platform/qt/QtHost.h"
#include "support/FakeHost.h"
#include "support/FakeUpdater.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "support/WaitingHost.h"
#include "support/TestPrograms.h"
#include "windows/FrmAbout.h"
#include "windows/FrmUpdate.h"
#include "windows/ui/FrmAboutView.h"
#include "windows/ui/FrmUpdateView.h"
#include "windows/ui/GameUpdater.h"
#include "download/CurlHttpClient.h"
#include "windows/ui/WindowViews.h"

using namespace zub;

namespace {

// Swallows every URL handed to it, so links clicked in the About window open nothing.
class NoLinks : public LinkOpener {
 public:
  void openUrl(const std::string&) override {}
};

// The ofstream is a temporary, so the text is flushed and the file closed at the end of the
// statement, before the mode is set to 0755 so scripts and programs can run.
void makeExecutable(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p) << text;
  std::filesystem::permissions(p, std::filesystem::perms(0755));
}

}  // namespace

class UpdateWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Drives the whole path: the About window's update link checks the version file, the update
  // window offers the newer version, Get New downloads the program, and OK hands it to the updater
  // and closes the game.
  void checkForUpdatesFromTheAboutWindowAndHandOver() {
    test::TestHttpServer server;
    // The version file offers 2.2, and the program for that version is served beside it.
    server.serve("/zub/ver.txt", "2.2,none,none\r\n");
    server.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW PROGRAM"));
    test::TempFolder folder;
    QtHost host;
    registerWindowViews(host);
    CurlHttpClient inet(server.baseUrl());
    int applied = 0, mainClosed = 0;
    // The updater factory returns a FakeUpdater that counts applied updates, and the second
    // callback counts requests to close the main window.
    FrmUpdate update(host, inet, folder.path(), 2, 1, [&] { return std::make_unique<test::FakeUpdater>(applied); },
                     [&] { ++mainClosed; });
    NoLinks links;
    // The screen is 1024 by 768 pixels at 15 twips per pixel.
    FrmAbout about(host, links, update, [] { return ScreenTwips{1024 * 15, 768 * 15, 0, 0}; }, "https://home.test/");

    // A zero-time timer fires only once ShowModal's event loop runs, so the click lands inside the
    // open About window.
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<FrmAboutView*>(QApplication::activeModalWidget());
      QVERIFY(view);
      QTest::mouseClick(view->updateLink(), Qt::LeftButton);
    });
    about.ShowModal();
    // ShowModal returns only after the About window has closed and unloaded.
    QVERIFY(!about.Loaded);

    // The update window was created through the views registered with the host, not by this test.
    auto* view = dynamic_cast<FrmUpdateView*>(host.viewOf(update));
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY(!view->isModal());  // the game stays usable beside it
    QCOMPARE(view->windowTitle(), QString("Update Zub!words"));
    QCOMPARE(view->status()->text(), QString("There is an update available to version 2.2"));
    QCOMPARE(view->progress()->value(), 20);
    QVERIFY(view->getNewButton()->isEnabled());

    QTest::mouseClick(view->getNewButton(), Qt::LeftButton);
    // The download is stored under its server name in the game folder.
    QCOMPARE(folder.read("zub!dezez.new"), test::programForThisMachine("NEW PROGRAM"));
    QCOMPARE(view->status()->text(), QString("Download complete. Click OK to restart with the new version of Zub!words."));
    QVERIFY(view->okButton()->isVisible());
    QVERIFY(!view->cancelButton()->isEnabled());
    QVERIFY(!view->getNewButton()->isEnabled());
    QCOMPARE(view->progress()->value(), 100);

    QTimer::singleShot(0, [] {  // the local server is plain http: agree to install
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      box->button(QMessageBox::Yes)->click();
    });
    // OK first asks, through the box answered above, whether to install over plain http, and only
    // then applies the update and closes the game.
    QTest::mouseClick(view->okButton(), Qt::LeftButton);
    QCOMPARE(applied, 1);
    QCOMPARE(mainClosed, 1);
    // Each file is fetched exactly once, in this order.
    QCOMPARE(server.requests(), (std::vector<std::string>{"/zub/ver.txt", "/zub/zub!dezez.new"}));
  }

  void failedDownloadHidesOkAndCloseBoxCloses() {
    test::TestHttpServer server;
    // A version file with lines split by \r\n is read too; no program file is served, so the
    // download below fails with 404.
    server.serve("/zub/ver.txt", "3.0\r\nnone\r\n\r\n");
    test::TempFolder folder;
    test::WaitingHost host;
    CurlHttpClient inet(server.baseUrl());
    // WaitingHost keeps the messages it is given in host.messages, which the test counts below.
    FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
    FrmUpdateView view(update);
    // Keeps the hand-built view in step with the window; it is cleared at the end because update
    // is destroyed after view and must not call into it.
    update.changed = [&] { view.sync(); };
    update.Show();
    view.show();
    QCOMPARE(view.status()->text(), QString("There is an update available to version 3.0"));

    QTest::mouseClick(view.getNewButton(), Qt::LeftButton);  // the server has no such file: 404
    QCOMPARE(view.status()->text(), QString("Zub! Unable to download latest version."));
    QVERIFY(!view.okButton()->isVisible());
    QVERIFY(view.getNewButton()->isEnabled());
    QVERIFY(view.cancelButton()->isEnabled());
    // Exactly one message tells the player about the failed download.
    QCOMPARE(host.messages.size(), std::size_t{1});
    // Set ZUB_SCREENSHOTS to a folder to keep a picture of the failed state.
    if (const QByteArray dir = qgetenv("ZUB_SCREENSHOTS"); !dir.isEmpty())
      view.grab().save(QString::fromLocal8Bit(dir) + "/update-failed.png");

    // Closing the view unloads the window and hides it.
    view.close();
    QVERIFY(!update.Loaded);
    QVERIFY(!view.isVisible());
    update.changed = nullptr;
  }

  // A version file that came broken is no version file: the window says it could not fetch one
  // and offers nothing, and the older file stays.
  void aBrokenVersionFileOffersNothing_data() {
    // Each row's bytes go out as the whole raw HTTP reply, headers included.
    QTest::addColumn<QByteArray>("reply");
    // A 200 reply with nothing in it.
    QTest::newRow("empty, with a length of 0") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // The second chunk size, zz, is not hex, so the body breaks off partway.
    QTest::newRow("cut by a malformed chunk size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n9.9,updat\r\nzz\r\ne,none\r\n\r\n0\r\n\r\n");
    // Claims gzip but carries plain text, so it cannot be unpacked.
    QTest::newRow("packed") << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 14\r\n\r\n9.9,none,none\n");
  }
  void aBrokenVersionFileOffersNothing() {
    QFETCH(QByteArray, reply);
    test::TestHttpServer server;
    server.route("/zub/ver.txt", test::TestHttpServer::verbatim(reply.toStdString()));
    test::TempFolder folder;
    // An older version file that a failed fetch must leave untouched.
    folder.write("ver.txt", "2.0,none,none\r\n");
    test::WaitingHost host;
    CurlHttpClient inet(server.baseUrl());
    FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
    // The asserts follow straight after Load, so the fetch and its result are finished by the time
    // it returns.
    update.Load();
    QCOMPARE(update.Label1.Caption, std::string("Unable to download version file from server."));
    QVERIFY(!update.getnew.Enabled);
    QCOMPARE(update.ProgressBar1.Value, 100);
    QCOMPARE(host.messages.size(), std::size_t{1});  // the download's own message
    QCOMPARE(folder.read("ver.txt"), std::string("2.0,none,none\r\n"));
  }

  // The program file may weigh 64 MiB: a real program padded to that size is fetched and kept; one
  // byte more is a failed download, and nothing of it is left.
  void programFileOverItsCapIsAFailedDownload() {
    // The test program itself is a real program for this machine, and /proc/self/exe names it on
    // Linux.
    std::string program;
    QCOMPARE(readWholeFile("/proc/self/exe", program), ReadStatus::Ok);
    // It must be under the cap so that padding can bring it to exactly the cap.
    QVERIFY(std::int64_t(program.size()) < kProgramFileMaxBytes);
    // Zero padding makes it exactly kProgramFileMaxBytes long.
    program.resize(std::size_t(kProgramFileMaxBytes), '\0');
    test::TestHttpServer server;
    server.serve("/zub/ver.txt", "3.0,none,none\r\n");
    // Served first at one byte over the cap.
    server.serve("/zub/zub!dezez.new", program + '\0');
    test::TempFolder folder;
    test::WaitingHost host;
    CurlHttpClient inet(server.baseUrl());
    FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
    update.Load();
    QVERIFY(update.getnew.Enabled);

    update.getnew_Click();
    QCOMPARE(update.Label1.Caption, std::string("Zub! Unable to download latest version."));
    QCOMPARE(host.messages.size(), std::size_t{1});  // the download's own message
    // The refused download leaves no partial file behind.
    QVERIFY(!folder.exists("zub!dezez.new"));

    // Now exactly at the cap, which is accepted.
    server.serve("/zub/zub!dezez.new", program);
    update.getnew_Click();
    QCOMPARE(update.Label1.Caption, std::string("Download complete. Click OK to restart with the new version of Zub!words."));
    QVERIFY(folder.read("zub!dezez.new") == program);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++files;
    QCOMPARE(files, std::size_t{2});  // the version file and the program
    update.cancel_Click();
  }

  // A program download that is no program for this machine is looked at before it replaces
  // anything: an older download stays byte for byte, and the player hears only why it was refused.
  void aRefusedProgramLeavesAnOlderDownloadAsItWas() {
    // Bytes a server could send in place of the program: a web page, a shell script and a program
    // whose header marks another machine.
    std::vector<test::LookAlike> notPrograms = {
        {"an error page", "<!DOCTYPE html>\n<html><body>The file has moved.</body></html>\n"},
        {"a script", "#!/bin/sh\necho installed\n"},
        {"another machine's program", test::programWithHeaderByte(18, 0xb7)},
    };
    for (const test::LookAlike& lookAlike : test::programLookAlikes())
      if (!lookAlike.link) notPrograms.push_back(lookAlike);  // the server sends bytes, not links
    const std::string older = test::programForThisMachine("AN OLDER DOWNLOAD");
    test::TestHttpServer server;
    server.serve("/zub/ver.txt", "3.0,none,none\r\n");
    test::TempFolder folder;
    test::WaitingHost host;
    CurlHttpClient inet(server.baseUrl());
    FrmUpdate update(host, inet, folder.path(), 2, 1, nullptr, [] {});
    for (const test::LookAlike& notProgram : notPrograms) {
      // Each round starts from the same older download, so a refusal that touched it would show in
      // the comparison below.
      folder.write("zub!dezez.new", older);
      server.serve("/zub/zub!dezez.new", notProgram.bytes);
      // Loading again re-enables Get New after the previous round's cancel.
      update.Load();
      QVERIFY2(update.getnew.Enabled, notProgram.what);
      // Only this round's messages are counted.
      host.messages.clear();

      update.getnew_Click();
      QVERIFY2(folder.read("zub!dezez.new") == older, notProgram.what);
      QVERIFY2(host.messages.size() == 1, notProgram.what);
      QVERIFY2(host.messages[0].text == FrmUpdate::kNotAProgramMessage, notProgram.what);
      QVERIFY2(update.Label1.Caption == "Zub! Unable to download latest version.", notProgram.what);
      // The window stays ready for another try: no update pending, Get New enabled and OK hidden.
      QVERIFY2(!update.NewVersionReady && update.getnew.Enabled && !update.cmdOK.Visible, notProgram.what);
      std::size_t files = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++files;
      QVERIFY2(files == 2, notProgram.what);  // the version file and the older download: no temporary
      // Closes the window before the next round.
      update.cancel_Click();
    }
  }

  // The script writes the arguments it was started with to args.txt beside itself, so the test can
  // read what the updater passed: the process id, the game path and the new program path.
  void detachedUpdaterGetsTheGameAndBothFiles() {
    test::TempFolder folder;
    const auto script = folder / "fake-updater";
    makeExecutable(script, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    DetachedUpdater updater(script, folder / "zubwords", folder / "zub!dezez.new", 4242);
    // The script runs on its own after ApplyUpdate returns, so its output is waited for, up to 10
    // s.
    QVERIFY(updater.ApplyUpdate());
    QTRY_VERIFY_WITH_TIMEOUT(folder.exists("args.txt") && !folder.read("args.txt").empty(), 10000);
    QCOMPARE(folder.read("args.txt"),
             "4242 " + (folder / "zubwords").string() + " " + (folder / "zub!dezez.new").string() + "\n");

    // There is no program at this updater path, so starting it fails and ApplyUpdate returns
    // false.
    DetachedUpdater missing(folder / "nothing-here", folder / "zubwords", folder / "zub!dezez.new", 4242);
    QVERIFY(!missing.ApplyUpdate());
  }

  // An updater is made only when zubupdate exists in the folder and can be run: a missing file and
  // a plain file both give nullptr.
  void gameUpdaterOnlyWhenInstalled() {
    test::TempFolder folder;
    QVERIFY(makeGameUpdater(folder.path()) == nullptr);
    folder.write("zubupdate", "not runnable");
    QVERIFY(makeGameUpdater(folder.path()) == nullptr);
    makeExecutable(folder / "zubupdate", "#!/bin/sh\n");
    QVERIFY(makeGameUpdater(folder.path()) != nullptr);
  }

  void realUpdaterSwapsOnceTheGameHasExited() {
    // The real zubupdate is looked for two folders above the test program's folder.
    const QString built = QCoreApplication::applicationDirPath() + "/../../zubupdate";
    if (!QFileInfo(built).isExecutable()) QSKIP("zubupdate is not built beside the tests");
    test::TempFolder folder;
    // The installed game, runnable, which the updater must replace.
    makeExecutable(folder / "zubwords", test::programForThisMachine("OLD"));
    folder.write("zub!dezez.new", test::programForThisMachine("NEW"));
    QProcess game;  // stands for the running game: ends when its input closes
    game.start(QStringLiteral("cat"));
    QVERIFY(game.waitForStarted());
    // The process id of cat stands for the game's, and the swap is checked only after cat has
    // exited.
    DetachedUpdater updater(built.toStdString(), folder / "zubwords", folder / "zub!dezez.new", game.processId());
    QVERIFY(updater.ApplyUpdate());
    // Closing cat's input ends it, as the game's ending would.
    game.closeWriteChannel();
    QVERIFY(game.waitForFinished());
    // The updater runs detached, so the swap is polled for up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(folder.read("zubwords"), test::programForThisMachine("NEW"), 10000);
    // The replaced game is kept as zubwords.old, and the new one stays runnable.
    QCOMPARE(folder.read("zubwords.old"), test::programForThisMachine("OLD"));
    QVERIFY(QFileInfo(QString::fromStdString((folder / "zubwords").string())).isExecutable());
  }
};

QTEST_MAIN(UpdateWindowTest)
#include "update_window_test.moc"
