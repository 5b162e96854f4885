// Downloads over https from a local server with a test authority's certificate: straight, over
// HTTP/2, and through a CONNECT proxy named in the environment, as on many company networks.
#include <QtTest>

#include <filesystem>
#include <optional>
#include <vector>
#include <string>

#include "download/CurlHttpClient.h"
#include "download/DownloadFile.h"
#include "support/ScopedProxyEnvironment.h"
#include "support/TempFolder.h"
#include "support/TestConnectProxy.h"
#include "support/TestH2.h"
#include "support/TestHttpServer.h"
#include "support/TestTls.h"
#include "support/WaitingHost.h"

using namespace zub;
using Server = test::TestHttpServer;
namespace h2 = test::h2;

namespace {

const std::string kFailure = "An error has occured in the file transfer or write.  Please try again later.";
const std::string kPath = "/zub/langs/ger_dict.txt";
const std::string kFile = "eins\r\nzwei\r\ndrei\r\nvier\r\nfuenf\r\nsechs\r\nsieben\r\n";
const std::string kOlder = "AN OLDER DICTIONARY";
constexpr std::int64_t kRoomy = 1 << 20;

// An https server, the client that trusts its authority alone, and a folder with an older file.
struct Fixture {
  explicit Fixture(bool h2) : server(Server::Tls{.h2 = h2}) { folder.write("ger_dict.txt", kOlder); }
  Server server;
  CurlHttpClient inet{server.baseUrl(), {.lowSpeedMs = 5000}, test::TestTls::instance().caFile};
  test::TempFolder folder;
  test::WaitingHost host;

  // Every reply goes out on HTTP/1.1 and on HTTP/2 alike.
  void answer(const Server::Route& route) {
    server.route(kPath, route);
    server.h2Route(route);
  }
  bool download() { return DownloadFile(host, inet, server.baseUrl() + kPath, folder.path(), kRoomy); }
  bool keptTheOlderFile() const {
    return folder.read("ger_dict.txt") == kOlder && host.messages.size() == 1 && host.messages[0].text == kFailure;
  }
};

}  // namespace

class SecureDownloadTest : public QObject {
  Q_OBJECT

 private slots:
  // The file is taken over https, on either protocol, straight or through the proxy's tunnel; the
  // proxy's "200 Connection established" opens the tunnel and is no reply to judge.
  void theFileIsTaken_data() {
    QTest::addColumn<bool>("h2");
    QTest::addColumn<bool>("proxied");
    QTest::newRow("HTTP/1.1, straight") << false << false;
    QTest::newRow("HTTP/1.1, through a proxy") << false << true;
    QTest::newRow("HTTP/2, straight") << true << false;
    QTest::newRow("HTTP/2, through a proxy") << true << true;
  }
  void theFileIsTaken() {
    QFETCH(bool, h2);
    QFETCH(bool, proxied);
    Fixture f(h2);
    f.answer({200, kFile, Server::Mode::Normal, {}});
    test::TestConnectProxy proxy;
    std::optional<test::ScopedProxyEnvironment> environment;
    if (proxied) environment.emplace(proxy.url());
    QVERIFY(f.download());
    QCOMPARE(f.folder.read("ger_dict.txt"), kFile);
    QVERIFY(f.host.messages.empty());
    QCOMPARE(f.server.requests(), std::vector<std::string>{h2 ? "h2" : kPath});
    QCOMPARE(proxy.connects().size(), std::size_t(proxied ? 1 : 0));
  }

  // A proxy that gives its CONNECT answer a length of its own changes nothing: the server's reply
  // behind it is the one judged, and a broken one keeps the older file.
  void theServersReplyBehindAProxyIsJudged_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("packedAs");
    QTest::newRow("404") << 404 << int(Server::Mode::Normal) << QString();
    QTest::newRow("a body cut short") << 200 << int(Server::Mode::DropMidBody) << QString();
    QTest::newRow("gzip") << 200 << int(Server::Mode::Normal) << QString("gzip");
  }
  void theServersReplyBehindAProxyIsJudged() {
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(QString, packedAs);
    Fixture f(false);
    Server::Route route{status, kFile, Server::Mode(mode), {}};
    if (!packedAs.isEmpty()) route.fields = {{"Content-Encoding", packedAs.toStdString()}};
    f.answer(route);
    test::TestConnectProxy proxy;
    proxy.extraHead("Content-Length: 0\r\n");
    const test::ScopedProxyEnvironment environment(proxy.url());
    QVERIFY(!f.download());
    QVERIFY(f.keptTheOlderFile());
    QCOMPARE(proxy.connects().size(), std::size_t{1});
  }

  // HTTP/2 marks where a stream ends, but a stream reset without an error passes for an ended
  // one: only a length tells a whole body from a cut one.
  void anHttp2BodyIsWholeOnlyByItsLength_data() {
    QTest::addColumn<bool>("length");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a length, the stream ended") << true << false << true;
    QTest::newRow("no length, the stream ended") << false << false << false;
    QTest::newRow("no length, the stream reset") << false << true << false;
    QTest::newRow("a length, the stream reset before its end") << true << true << false;
  }
  void anHttp2BodyIsWholeOnlyByItsLength() {
    QFETCH(bool, length);
    QFETCH(bool, reset);
    QFETCH(bool, taken);
    Fixture f(true);
    const std::string sent = reset ? kFile.substr(0, 7) : kFile;
    h2::Fields fields{{"content-type", "text/plain"}};
    if (length) fields.emplace_back("content-length", std::to_string(kFile.size()));
    // The head and the data at once; the stream's end, or its reset, a little later, on a
    // connection left open: as a server that gave up on the stream would send them.
    const std::string head = h2::frame(h2::kHeaders, h2::kEndHeaders, 1, h2::headerBlock(200, fields)) +
                             h2::frame(h2::kData, 0, 1, sent);
    const std::string end = reset ? h2::rstStream(1) : h2::frame(h2::kData, h2::kEndStream, 1);
    Server::Route route = Server::paced(head + end, end.size(), 50);
    route.raw = route.body;
    route.burstBytes = head.size();
    f.server.h2Route(route);
    QCOMPARE(f.download(), taken);
    if (taken) {
      QCOMPARE(f.folder.read("ger_dict.txt"), kFile);
    } else {
      QVERIFY(f.keptTheOlderFile());
    }
  }
};

QTEST_MAIN(SecureDownloadTest)
#include "secure_download_test.moc"
