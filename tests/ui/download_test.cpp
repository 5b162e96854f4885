// Downloads through Qt's network stack from a real HTTP server on 127.0.0.1.
#include <QtTest>
#include <filesystem>

#include "platform/qt/QtHost.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "support/WaitingHost.h"
#include "windows/DownloadFile.h"
#include "windows/ui/QtHttpClient.h"

using namespace zub;
using Server = test::TestHttpServer;

namespace {

// The real desktop, but message boxes are only counted, so nothing runs inside one.
class DesktopHost : public QtHost {
 public:
  MsgResult messageBox(const std::string& text, MsgButtons, MsgIcon, const std::string&) override {
    messages.push_back(text);
    return MsgResult::Ok;
  }
  std::vector<std::string> messages;
};

class PaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

const std::string kFailure = "An error has occured in the file transfer or write.  Please try again later.";

}  // namespace

class DownloadTest : public QObject {
  Q_OBJECT

  struct Fixture {
    Server server;
    test::TempFolder folder;
    test::WaitingHost host;
    QtHttpClient inet{server.baseUrl(), {.stallMs = 2000}};

    bool download(const std::string& path) { return DownloadFile(host, inet, server.baseUrl() + path, folder.path()); }
    bool failedOnce() const { return host.messages.size() == 1 && host.messages[0].text == kFailure; }
    std::size_t fileCount() const {
      std::size_t n = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++n;
      return n;
    }
  };

 private slots:
  void fetchesTheVersionFile() {
    Fixture f;
    f.server.serve("/zub/ver.txt", "2.2,none,none\r\n");
    QVERIFY(f.download("/zub/ver.txt"));
    QCOMPARE(f.folder.read("ver.txt"), std::string("2.2,none,none\r\n"));
    QVERIFY(f.host.messages.empty());
    QCOMPARE(f.host.eventPasses, 0);  // the windows took no input meanwhile
    QCOMPARE(f.server.requests(), std::vector<std::string>{"/zub/ver.txt"});
    QVERIFY(!f.inet.busy());
  }

  void replacesALongerFileWithABinaryBody() {
    Fixture f;
    f.folder.write("ger_dict.txt", std::string(100000, 'x'));
    std::string body;
    for (int i = 0; i < 300000; ++i) body += static_cast<char>(i * 7);
    f.server.serve("/zub/langs/ger_dict.txt", body);
    QVERIFY(f.download("/zub/langs/ger_dict.txt"));
    QVERIFY(f.folder.read("ger_dict.txt") == body);
    QCOMPARE(f.fileCount(), std::size_t{1});
  }

  void programFileNameWithAnExclamationMark() {
    Fixture f;
    f.server.serve("/zub/zub!dezez.new", "NEW");
    QVERIFY(f.download("/zub/zub!dezez.new"));
    QCOMPARE(f.folder.read("zub!dezez.new"), std::string("NEW"));
  }

  void brokenTransfersKeepTheGoodFile_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::newRow("not found") << 404 << int(Server::Mode::Normal);
    QTest::newRow("server error") << 500 << int(Server::Mode::Normal);
    QTest::newRow("dropped mid-body") << 200 << int(Server::Mode::DropMidBody);
    QTest::newRow("closed before answering") << 200 << int(Server::Mode::CloseAtOnce);
    QTest::newRow("no answer at all") << 200 << int(Server::Mode::Stall);
  }
  void brokenTransfersKeepTheGoodFile() {
    QFETCH(int, status);
    QFETCH(int, mode);
    Fixture f;
    f.folder.write("zub!dezez.new", "GOOD");
    f.server.route("/zub/zub!dezez.new", {status, std::string(20000, 'e'), Server::Mode(mode), {}});
    QVERIFY(!f.download("/zub/zub!dezez.new"));
    QVERIFY(f.failedOnce());
    QCOMPARE(f.folder.read("zub!dezez.new"), std::string("GOOD"));
    QCOMPARE(f.fileCount(), std::size_t{1});
    QVERIFY(!f.inet.busy());

    // The channel works again afterwards.
    f.server.serve("/zub/zub!dezez.new", "NEW");
    QVERIFY(f.download("/zub/zub!dezez.new"));
    QCOMPARE(f.folder.read("zub!dezez.new"), std::string("NEW"));
  }

  // A body that keeps arriving, too slowly for the stall limit to catch it, still ends at the
  // deadline. Meanwhile the desktop holds every key and click back, but the windows repaint.
  void tricklingServerFailsAtTheDeadlineWhileTheWindowsPaint() {
    Server server;
    test::TempFolder folder;
    DesktopHost host;
    QtHttpClient inet(server.baseUrl(), {.stallMs = 20 * Server::kTrickleGapMs, .deadlineMs = 10 * Server::kTrickleGapMs});
    // At one byte a gap the body takes sixty gaps: no stall, but far past the deadline.
    server.route("/zub/ver.txt", {200, std::string(60, 'v'), Server::Mode::Trickle, {}});
    PaintCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int paintsBefore = window.paints;
    bool clicked = false;
    QTimer::singleShot(0, [&] { clicked = true; });  // stands for the player's input

    QVERIFY(!DownloadFile(host, inet, server.baseUrl() + "/zub/ver.txt", folder.path()));
    QCOMPARE(host.messages, std::vector<std::string>{kFailure});
    QVERIFY(!folder.exists("ver.txt"));
    QVERIFY(!inet.busy());
    QVERIFY(window.paints > paintsBefore);
    QVERIFY(!clicked);
    QCoreApplication::processEvents();
    QVERIFY(clicked);  // delivered afterwards, not lost
  }

  void unreachableServer() {
    Fixture f;
    f.server.stop();  // nothing listens there any more
    QVERIFY(!f.download("/zub/ver.txt"));
    QVERIFY(f.failedOnce());
    QCOMPARE(f.fileCount(), std::size_t{0});
  }

  void unwritableFolder() {
    Fixture f;
    f.server.serve("/zub/ver.txt", "2.2");
    QVERIFY(!DownloadFile(f.host, f.inet, f.server.baseUrl() + "/zub/ver.txt", f.folder / "no-such-folder"));
    QVERIFY(f.failedOnce());
  }

  void busyChannelTouchesNothing() {
    Fixture f;
    f.folder.write("ver.txt", "OLD");
    f.server.route("/zub/slow", {200, {}, Server::Mode::Stall, {}});
    f.server.serve("/zub/ver.txt", "NEW");
    f.inet.start(f.server.baseUrl() + "/zub/slow");  // an earlier transfer still running
    QVERIFY(!f.download("/zub/ver.txt"));
    QVERIFY(f.host.messages.empty());
    QCOMPARE(f.folder.read("ver.txt"), std::string("OLD"));
  }

  void staysOnTheUpdateServer() {
    Fixture f;
    Server elsewhere;  // another server on this machine, standing for any other host
    elsewhere.serve("/zub/ver.txt", "FROM ELSEWHERE");
    f.server.route("/zub/ver.txt", {302, {}, Server::Mode::Normal, elsewhere.baseUrl() + "/zub/ver.txt"});
    QVERIFY(!f.download("/zub/ver.txt"));  // a redirect away is refused
    QVERIFY(f.failedOnce());
    f.host.messages.clear();
    QVERIFY(!DownloadFile(f.host, f.inet, elsewhere.baseUrl() + "/zub/ver.txt", f.folder.path()));
    QVERIFY(f.failedOnce());
    QVERIFY(elsewhere.requests().empty());
    QVERIFY(!f.folder.exists("ver.txt"));
  }

  void oversizedBodyFails() {
    Server server;
    test::TempFolder folder;
    test::WaitingHost host;
    QtHttpClient inet(server.baseUrl(), {.stallMs = 2000, .maxBytes = 1000});
    server.serve("/zub/zub!dezez.new", std::string(5000, 'x'));
    QVERIFY(!DownloadFile(host, inet, server.baseUrl() + "/zub/zub!dezez.new", folder.path()));
    QCOMPARE(host.messages.size(), std::size_t{1});
    QVERIFY(!folder.exists("zub!dezez.new"));
  }
};

QTEST_MAIN(DownloadTest)
#include "download_test.moc"
