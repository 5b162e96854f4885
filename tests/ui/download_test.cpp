// Downloads through libcurl from a real HTTP server on 127.0.0.1.
#include <QElapsedTimer>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>

#include "download/CurlHttpClient.h"
#include "download/DownloadLimits.h"
#include "download/DownloadFile.h"
#include "platform/qt/QtHost.h"
#include "support/DiscardSink.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "support/WaitingHost.h"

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

constexpr std::int64_t kRoomy = 1 << 20;  // a cap no body here comes near unless it means to
constexpr std::int64_t kNoCap = std::int64_t{1} << 40;  // a cap no transfer in a test reaches

// The low-speed limit scaled down, so a test waits seconds: a transfer fails once fewer than
// 1 KiB arrived in the last kWindowMs.
constexpr int kWindowMs = 1000;
constexpr HttpLimits kScaledLimits{.lowSpeedBytes = 1024, .lowSpeedMs = kWindowMs};

// The file the written-out replies carry, 46 bytes.
const QByteArray kFile = "eins\r\nzwei\r\ndrei\r\nvier\r\nfuenf\r\nsechs\r\nsieben\r\n";
// A reply that sends the file in one chunk: its head, and the reply up to where its trailer begins.
const QByteArray kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const QByteArray kChunkedUpToTrailer = kChunkedHead + "2e\r\n" + kFile + "\r\n0\r\n";

// Bytes that tell their place in the body.
std::string patterned(std::size_t size) {
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i * 13 + i / 256);
  return body;
}

std::size_t filesIn(const std::filesystem::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// Stops the server after a while: a transfer that would otherwise run on for good then ends, late,
// and the test fails instead of hanging.
class ServerDeadline {
 public:
  ServerDeadline(Server& server, std::chrono::milliseconds after)
      : thread_([this, &server, after] {
          std::unique_lock lock(mutex_);
          if (wake_.wait_for(lock, after, [this] { return over_; })) return;
          fired_ = true;
          lock.unlock();
          server.stop();
        }) {}
  ~ServerDeadline() {
    {
      std::lock_guard lock(mutex_);
      over_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool fired() const {
    std::lock_guard lock(mutex_);
    return fired_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool over_ = false;
  bool fired_ = false;
  std::thread thread_;  // last, so it starts once the rest is ready
};

using Discard = test::DiscardSink;

}  // namespace

class DownloadTest : public QObject {
  Q_OBJECT

  struct Fixture {
    explicit Fixture(HttpLimits limits = {.lowSpeedMs = 2000}) : inet(server.baseUrl(), limits) {}
    Server server;
    test::TempFolder folder;
    test::WaitingHost host;
    CurlHttpClient inet;

    bool download(const std::string& path, std::int64_t maxBytes = kRoomy) {
      return DownloadFile(host, inet, server.baseUrl() + path, folder.path(), maxBytes);
    }
    bool failedOnce() const { return host.messages.size() == 1 && host.messages[0].text == kFailure; }
    std::size_t fileCount() const { return filesIn(folder.path()); }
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

  // A server that packs what it sends whenever the client lets it (and a request that names no
  // coding lets it) still sends the file as it lies there, with its length, since the download
  // asks for it so.
  void takesTheFileAsTheServerHoldsIt() {
    Fixture f;
    std::string words;
    for (int i = 0; i < 5000; ++i) words += "word" + std::to_string(i) + "\r\n";
    Server::Route route;
    route.body = words;
    route.deflated = qCompress(QByteArray::fromStdString(words)).mid(4).toStdString();  // without Qt's size prefix
    f.server.route("/zub/langs/ger_dict.txt", route);
    QVERIFY(f.download("/zub/langs/ger_dict.txt"));
    QVERIFY(f.folder.read("ger_dict.txt") == words);
    QVERIFY(f.host.messages.empty());
  }

  void programFileNameWithAnExclamationMark() {
    Fixture f;
    f.server.serve("/zub/zub!dezez.new", "NEW");
    QVERIFY(f.download("/zub/zub!dezez.new"));
    QCOMPARE(f.folder.read("zub!dezez.new"), std::string("NEW"));
  }

  // A reply whose body ends only where the connection closes is refused whole or cut, since a cut
  // one would look whole; a chunked body must come with its last chunk.
  void brokenTransfersKeepTheGoodFile_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("framing");
    const int length = int(Server::Framing::Length), chunked = int(Server::Framing::Chunked),
              close = int(Server::Framing::Close);
    QTest::newRow("not found") << 404 << int(Server::Mode::Normal) << length;
    QTest::newRow("server error") << 500 << int(Server::Mode::Normal) << length;
    QTest::newRow("dropped mid-body") << 200 << int(Server::Mode::DropMidBody) << length;
    QTest::newRow("closed before answering") << 200 << int(Server::Mode::CloseAtOnce) << length;
    QTest::newRow("no answer at all") << 200 << int(Server::Mode::Stall) << length;
    QTest::newRow("no length, whole body") << 200 << int(Server::Mode::Normal) << close;
    QTest::newRow("no length, dropped mid-body") << 200 << int(Server::Mode::DropMidBody) << close;
    QTest::newRow("chunked, dropped before the last chunk") << 200 << int(Server::Mode::DropMidBody) << chunked;
  }
  void brokenTransfersKeepTheGoodFile() {
    QFETCH(int, status);
    QFETCH(int, mode);
    QFETCH(int, framing);
    Fixture f;
    f.folder.write("zub!dezez.new", "GOOD");
    Server::Route route{status, std::string(20000, 'e'), Server::Mode(mode), {}};
    route.framing = Server::Framing(framing);
    f.server.route("/zub/zub!dezez.new", route);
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

  // Replies no well-behaved server sends, written out as they go on the wire. A reply whose body is
  // not the whole file fails and the older file stays byte for byte; where the head alone tells,
  // the transfer ends there, although the connection stays open (a client that waited for the
  // body would run into the server's deadline). Each body would be 46 bytes: the file.
  void aBrokenReplyIsNeverKept_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("atTheHead");  // the reply's head alone fails it; the server then holds
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QByteArray>("moved");  // where a redirect leads, as written; empty: the file
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray half = kFile.left(23), rest = kFile.mid(23);
    const auto chunked = [&](const QByteArray& secondSize, const QByteArray& afterData = "\r\n") {
      return ok + "Transfer-Encoding: chunked\r\n\r\n17\r\n" + half + "\r\n" + secondSize + "\r\n" + rest +
             afterData + "0\r\n\r\n";
    };
    const auto withLength = [&](const QByteArray& fields, const QByteArray& body = kFile) {
      return ok + fields + "\r\n" + body;
    };
    QTest::newRow("chunked, a chunk size zz") << chunked("zz") << false << false << QByteArray();
    QTest::newRow("chunked, a chunk size -5") << chunked("-5") << false << false << QByteArray();
    QTest::newRow("chunked, a chunk size of 18 hex digits") << chunked("000000000000000017") << false << false << QByteArray();
    QTest::newRow("chunked, no line end after a chunk's data") << chunked("17", "XY") << false << false << QByteArray();
    QTest::newRow("length -1, half the body") << withLength("Content-Length: -1\r\n", half) << true << false << QByteArray();
    QTest::newRow("length -5, half the body") << withLength("Content-Length: -5\r\n", half) << true << false << QByteArray();
    QTest::newRow("two lengths, 10 and 20") << withLength("Content-Length: 10\r\nContent-Length: 20\r\n") << true
                                            << false << QByteArray();
    QTest::newRow("gzip content, with a length")
        << withLength("Content-Encoding: gzip\r\nContent-Length: 46\r\n") << true << false << QByteArray();
    QTest::newRow("gzip content, chunked")
        << ok + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n2e\r\n" + kFile + "\r\n0\r\n\r\n" << true
        << false << QByteArray();
    QTest::newRow("gzip transfer coding, then chunked")
        << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n2e\r\n" + kFile + "\r\n0\r\n\r\n" << true << false << QByteArray();
    QTest::newRow("206 partial content")
        << "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-4/46\r\nContent-Length: 5\r\n\r\n" + kFile.left(5)
        << true << false << QByteArray();
    QTest::newRow("200 with a length of 0") << withLength("Content-Length: 0\r\n", {}) << false << false << QByteArray();
    QTest::newRow("204 with a length of 0")
        << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n") << false << false << QByteArray();
    QTest::newRow("chunked, no chunk but the last")
        << ok + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" << false << false << QByteArray();
    QTest::newRow("302 without a Location, with a body")
        << "HTTP/1.1 302 Found\r\nContent-Length: 46\r\n\r\n" + kFile << true << false << QByteArray();
    QTest::newRow("300 with a body") << "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 46\r\n\r\n" + kFile << true
                                     << false << QByteArray();
    QTest::newRow("304 with a body") << "HTTP/1.1 304 Not Modified\r\nContent-Length: 46\r\n\r\n" + kFile << true
                                     << false << QByteArray();
    QTest::newRow("404 with a length, the body held back")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 100000\r\n\r\n<html>") << true << false << QByteArray();
    // Where a second reading of the head would part from libcurl's.
    QTest::newRow("a line of one blank, then gzip")
        << withLength("Content-Length: 46\r\n \r\nContent-Encoding: gzip\r\n") << true << false << QByteArray();
    QTest::newRow("a blank before a length's colon, the body to the close")
        << withLength("Content-Length : 46\r\n", half) << true << false << QByteArray();
    QTest::newRow("an HTTP/2 status line on HTTP/1.1, the body to the close")
        << "HTTP/2 200\r\n\r\n" + half << true << false << QByteArray();
    QTest::newRow("305 use proxy")
        << QByteArray("HTTP/1.1 305 Use Proxy\r\nLocation: /zub/langs/moved.txt\r\nContent-Length: 0\r\n\r\n") << true
        << false << QByteArray();
    QTest::newRow("302 with two different Locations")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /zub/langs/moved.txt\r\nLocation: /zub/b.txt\r\n"
                      "Content-Length: 0\r\n\r\n")
        << true << false << QByteArray();
    // A refused head ends its hop at once, whatever its body would do; a redirect does not wait
    // for its own body either.
    QTest::newRow("404 with a length, nothing of the body sent")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 100000\r\n\r\n") << true << false << QByteArray();
    QTest::newRow("302 with a length, its body held back")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: moved.txt\r\nContent-Length: 100\r\n\r\n") << true << true
        << QByteArray();
    QTest::newRow("a length of 2^64 + 46, then 46 bytes")
        << withLength("Content-Length: 18446744073709551662\r\n") << true << false << QByteArray();
    // A folded field line, or one with a bare CR, is refused: libcurl keeps such a field one way
    // and frames the body another, so chunks read to the close would be kept as the file.
    const QByteArray framing = "17\r\n" + half + "\r\n17\r\n" + rest + "\r\n0\r\n\r\n";
    QTest::newRow("chunked folded onto the next line, read to the close")
        << ok + "Transfer-Encoding:\r\n chunked\r\n\r\n" + framing << false << false << QByteArray();
    QTest::newRow("chunked folded onto the next line by a tab, cut")
        << ok + "Transfer-Encoding:\r\n\tchunked\r\n\r\n" + framing.left(30) << false << false << QByteArray();
    QTest::newRow("chunked, then a bare CR and more, read to the close")
        << ok + "Transfer-Encoding: chunked\rX\r\n\r\n" + framing << false << false << QByteArray();
    QTest::newRow("a bare CR inside a field before the length")
        << withLength("X-Note: a\rb\r\nContent-Length: 46\r\n") << true << false << QByteArray();
    QTest::newRow("a folded field beside a length")
        << withLength("X-Note: a\r\n b\r\nContent-Length: 46\r\n") << true << false << QByteArray();
    // Refused at once, whatever the length promises.
    QTest::newRow("a bare CR inside a field, a length of 100000, the body held back")
        << withLength("X-Note: a\rb\r\nContent-Length: 100000\r\n", half) << true << false << QByteArray();
    QTest::newRow("a folded field, a length of 100000, the body held back")
        << withLength("X-Note: a\r\n b\r\nContent-Length: 100000\r\n", half) << true << false << QByteArray();
    QTest::newRow("a bare CR in the status line")
        << "HTTP/1.1 200 OK\rX\r\n" + QByteArray("Content-Length: 46\r\n\r\n") + kFile << true << false
        << QByteArray();
    // Each hop runs on a handle of its own: the next reply's first line must not reach back into
    // the head before it.
    const QByteArray to = "HTTP/1.1 302 Found\r\nLocation: moved.txt\r\nContent-Length: 0\r\n\r\n";
    QTest::newRow("302, then a reply that opens with a folded line")
        << to << true << false
        << "HTTP/1.1 200 OK\r\n X-Folded: " + QByteArray(4000, 'q') + "\r\nContent-Length: 16\r\n\r\n" +
               kFile.left(16);
    QTest::newRow("302, then a reply that opens with a bare CR")
        << to << true << false << "HTTP/1.1 200 OK\r\nX: \r" + QByteArray(4000, 'q') + "\r\n" + withLength("Content-Length: 46\r\n").mid(17);
    QTest::newRow("302, then a good reply") << to << true << true << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 46\r\n\r\n") + kFile;
    // The other half: what is sound is taken.
    QTest::newRow("100 continue, then the file")
        << "HTTP/1.1 100 Continue\r\n\r\n" + withLength("Content-Length: 46\r\n") << false << true << QByteArray();
    QTest::newRow("103 early hints naming gzip, then the file")
        << "HTTP/1.1 103 Early Hints\r\nContent-Encoding: gzip\r\n\r\n" + withLength("Content-Length: 46\r\n") << false
        << true << QByteArray();
    QTest::newRow("103 early hints, then the file")
        << "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n" + withLength("Content-Length: 46\r\n")
        << false << true << QByteArray();
    QTest::newRow("102 processing, then the file")
        << "HTTP/1.1 102 Processing\r\n\r\n" + withLength("Content-Length: 46\r\n") << false << true << QByteArray();
    QTest::newRow("two equal lengths") << withLength("Content-Length: 46\r\nContent-Length: 46\r\n") << false << true << QByteArray();
    QTest::newRow("chunked beside a huge length")
        << ok + "Content-Length: 99999999999\r\nTransfer-Encoding: chunked\r\n\r\n2e\r\n" + kFile + "\r\n0\r\n\r\n"
        << false << true << QByteArray();
    QTest::newRow("chunked, a short trailer")
        << kChunkedUpToTrailer + "X-Checksum: 1234\r\n\r\n" << false << true << QByteArray();
    // The bound on a head and trailer: a hop just within it is taken, one just past it is not,
    // and every hop has a bound of its own.
    const auto filler = [](qsizetype bytes) {  // 100-byte field lines, as many as fit
      QByteArray lines;
      for (const QByteArray line = "X-Filler: " + QByteArray(88, 'q') + "\r\n"; lines.size() + line.size() <= bytes;)
        lines += line;
      return lines;
    };
    // A trailer that brings the head and trailer to within a line short of `total` bytes.
    const auto trailerTo = [&](qsizetype total) { return filler(total - kChunkedHead.size() - 2) + "\r\n"; };
    QTest::newRow("head and trailer 200 bytes within the bound")
        << kChunkedUpToTrailer + trailerTo(kMaxHeadBytes - 200) << false << true << QByteArray();
    QTest::newRow("head and trailer 200 bytes past the bound")
        << kChunkedUpToTrailer + trailerTo(kMaxHeadBytes + 200) << true << false << QByteArray();
    QTest::newRow("a head 200 bytes past the bound")
        << withLength(filler(kMaxHeadBytes + 200 - ok.size()) + "Content-Length: 46\r\n") << true << false
        << QByteArray();
    QTest::newRow("a 103 with a 40 KiB head, then the file with a 40 KiB head")
        << "HTTP/1.1 103 Early Hints\r\n" + filler(40 << 10) + "\r\n" + withLength(filler(40 << 10) + "Content-Length: 46\r\n")
        << true << false << QByteArray();
    QTest::newRow("302 with a 40 KiB head, then the file with a 40 KiB head")
        << "HTTP/1.1 302 Found\r\nLocation: moved.txt\r\n" + filler(40 << 10) + "Content-Length: 0\r\n\r\n" << true
        << true << withLength(filler(40 << 10) + "Content-Length: 46\r\n");
    QTest::newRow("identity content coding") << withLength("Content-Encoding: identity\r\nContent-Length: 46\r\n")
                                             << false << true << QByteArray();
  }
  void aBrokenReplyIsNeverKept() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, atTheHead);
    QFETCH(bool, taken);
    QFETCH(QByteArray, moved);
    Fixture f({.lowSpeedMs = 60000});  // the server's deadline comes first
    f.folder.write("ger_dict.txt", "AN OLDER DICTIONARY");
    f.server.route("/zub/langs/ger_dict.txt", Server::verbatim(reply.toStdString(), atTheHead));
    // Where a redirect leads: the file, or a reply of the row's own.
    if (moved.isEmpty()) f.server.serve("/zub/langs/moved.txt", kFile.toStdString());
    else f.server.route("/zub/langs/moved.txt", Server::verbatim(moved.toStdString(), true));
    const ServerDeadline deadline(f.server, std::chrono::seconds(10));
    QCOMPARE(f.download("/zub/langs/ger_dict.txt"), taken);
    QVERIFY(!deadline.fired());
    QCOMPARE(f.folder.read("ger_dict.txt"), taken ? kFile.toStdString() : std::string("AN OLDER DICTIONARY"));
    QCOMPARE(f.fileCount(), std::size_t{1});
    QCOMPARE(f.host.messages.size(), std::size_t(taken ? 0 : 1));
    QVERIFY(!f.inet.busy());
  }

  // libcurl keeps every line of a head and of a chunked body's trailer, and caps only the head:
  // a hop whose head lines, interim heads or trailer run past the bound fails there, long before
  // the low-speed window, and the older file stays. Each reply here sends 2 MiB of lines and then
  // holds its connection open.
  void aHeadOrTrailerWithoutEndFailsAtItsBound_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("line");  // sent over and over after the reply
    QTest::newRow("a trailer of short lines") << kChunkedUpToTrailer << QByteArray("a:\r\n");
    QTest::newRow("a trailer of long lines") << kChunkedUpToTrailer << "X-Filler: " + QByteArray(1000, 'q') + "\r\n";
    QTest::newRow("interim heads") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n")
                                   << QByteArray("HTTP/1.1 102 Processing\r\n\r\n");
  }
  void aHeadOrTrailerWithoutEndFailsAtItsBound() {
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, line);
    Fixture f({.lowSpeedMs = 60000});  // the server's deadline comes first
    f.folder.write("ver.txt", "1.0,none,none");
    Server::Route route;
    route.raw = reply.toStdString();
    route.rawTail = line.toStdString();
    route.repeats = (std::size_t{2} << 20) / static_cast<std::size_t>(line.size());
    f.server.route("/zub/ver.txt", route);
    const ServerDeadline deadline(f.server, std::chrono::seconds(10));
    QVERIFY(!f.download("/zub/ver.txt"));
    QVERIFY(!deadline.fired());
    QVERIFY(f.failedOnce());
    QCOMPARE(f.folder.read("ver.txt"), std::string("1.0,none,none"));
    QCOMPARE(f.fileCount(), std::size_t{1});
    QVERIFY(!f.inet.busy());
  }

  // A download of a file whose name a symbolic link holds replaces the link; the file it points
  // to, outside the folder, stays as it was, writable or not, and lends the new file nothing: its
  // permissions are those of any new file.
  void aLinkAtTheNameIsReplaced() {
    Fixture f;
    const test::TempFolder elsewhere;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    using std::filesystem::perms;
    for (const perms theirs : {perms::owner_read | perms::owner_write, perms::owner_read | perms::group_read}) {
      for (const char* name : {"ver.txt", "ger_dict.txt", "zub!dezez.new"}) {
        std::filesystem::remove(f.folder / name);
        std::filesystem::remove(elsewhere / name);
        elsewhere.write(name, "THEIRS");
        std::filesystem::permissions(elsewhere / name, theirs);
        std::filesystem::create_symlink(elsewhere / name, f.folder / name);
        const std::string path = std::string("/zub/") + name;
        f.server.serve(path, "NEW");
        QVERIFY(f.download(path));
        QVERIFY(!std::filesystem::is_symlink(f.folder / name));
        QCOMPARE(f.folder.read(name), std::string("NEW"));
        QCOMPARE(elsewhere.read(name), std::string("THEIRS"));
        QCOMPARE(std::filesystem::status(elsewhere / name).permissions(), theirs);
        QCOMPARE(int(std::filesystem::status(f.folder / name).permissions()), int(0644 & ~mask));
      }
    }
  }

  // A body that keeps coming, however slowly, runs to its end (three low-speed windows here) and
  // is kept whole. Meanwhile the desktop holds every key and click back, but the windows repaint.
  void aSteadySlowBodyRunsToItsEndWhileTheWindowsPaint() {
    Server server;
    test::TempFolder folder;
    DesktopHost host;
    CurlHttpClient inet(server.baseUrl(), kScaledLimits);
    // 512 bytes every 50 ms, five times the limit, for three seconds.
    const std::string body = patterned(60 * 512);
    server.route("/zub/zub!dezez.new", Server::paced(body, 512, 50));
    PaintCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int paintsBefore = window.paints;
    bool clicked = false;
    QTimer::singleShot(0, [&] { clicked = true; });  // stands for the player's input

    QVERIFY(DownloadFile(host, inet, server.baseUrl() + "/zub/zub!dezez.new", folder.path(), kRoomy));
    QVERIFY(host.messages.empty());
    QVERIFY(folder.read("zub!dezez.new") == body);
    QCOMPARE(filesIn(folder.path()), std::size_t{1});
    QVERIFY(!inet.busy());
    QVERIFY(window.paints > paintsBefore);
    QVERIFY(!clicked);
    QCoreApplication::processEvents();
    QVERIFY(clicked);  // delivered afterwards, not lost
  }

  // A server that fell silent or sends a little now and then: the transfer fails once a window
  // has passed with less than the limit in it, not before and not much later, long before the
  // body would be out. Rows scale the real cases by the window (30 s there).
  void aServerThatAllButStoppedFailsAfterOneWindow_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pieceBytes");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("burstBytes");
    QTest::newRow("no answer at all") << int(Server::Mode::Stall) << 0 << 0 << 0;
    QTest::newRow("silent after the head") << int(Server::Mode::Paced) << 1024 << 600000 << 0;
    QTest::newRow("a byte every 2 s") << int(Server::Mode::Paced) << 1 << 67 << 0;
    QTest::newRow("a byte every 100 ms") << int(Server::Mode::Paced) << 3 << 10 << 0;
    QTest::newRow("just under the limit") << int(Server::Mode::Paced) << 90 << 100 << 0;
    // The window slides: what came before its start does not keep a silent server going.
    QTest::newRow("a burst, then silence") << int(Server::Mode::Paced) << 1024 << 600000 << 8 * 1024;
  }
  void aServerThatAllButStoppedFailsAfterOneWindow() {
    QFETCH(int, mode);
    QFETCH(int, pieceBytes);
    QFETCH(int, gapMs);
    QFETCH(int, burstBytes);
    Server server;
    test::TempFolder folder;
    test::WaitingHost host;
    CurlHttpClient inet(server.baseUrl(), kScaledLimits);
    Server::Route route = Server::paced(patterned(64 * 1024), std::size_t(pieceBytes), gapMs);
    route.mode = Server::Mode(mode);
    route.burstBytes = std::size_t(burstBytes);
    server.route("/zub/langs/ger_dict.txt", route);
    const ServerDeadline deadline(server, std::chrono::milliseconds(10 * kWindowMs));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!DownloadFile(host, inet, server.baseUrl() + "/zub/langs/ger_dict.txt", folder.path(), kRoomy));
    const qint64 ms = clock.elapsed();
    QVERIFY2(ms >= kWindowMs * 9 / 10 && ms < 4 * kWindowMs, std::to_string(ms).c_str());
    QCOMPARE(host.messages.size(), std::size_t{1});
    QCOMPARE(host.messages[0].text, kFailure);
    QCOMPARE(filesIn(folder.path()), std::size_t{0});
    QVERIFY(!inet.busy());
  }

  // An error status, or a success without a length, is known from the head: the transfer ends
  // there, however long the body would run, and the older file stays.
  void aReplyRefusedAtItsHeadEndsAtOnce_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("paced");
    QTest::newRow("not found, 64 KiB every 0.1 s") << 404 << true;
    QTest::newRow("not found, at full speed") << 404 << false;
    QTest::newRow("server error, at full speed") << 500 << false;
    QTest::newRow("success without a length, 64 KiB every 0.1 s") << 200 << true;
  }
  void aReplyRefusedAtItsHeadEndsAtOnce() {
    QFETCH(int, status);
    QFETCH(bool, paced);
    Fixture f;
    f.folder.write("zub!dezez.new", "GOOD");
    Server::Route route = Server::paced(patterned(64 * 1024), 64 * 1024, 100);
    if (!paced) route.mode = Server::Mode::Normal;
    route.status = status;
    route.repeats = Server::kEndless;
    route.framing = Server::Framing::Close;
    f.server.route("/zub/zub!dezez.new", route);
    const ServerDeadline deadline(f.server, std::chrono::seconds(10));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.download("/zub/zub!dezez.new", kNoCap));
    QVERIFY2(!deadline.fired(), std::to_string(clock.elapsed()).c_str());
    QVERIFY(f.failedOnce());
    QCOMPARE(f.folder.read("zub!dezez.new"), std::string("GOOD"));
    QCOMPARE(f.fileCount(), std::size_t{1});
    QVERIFY(!f.inet.busy());
  }

  // A redirect that stays on the update server is followed at its head, whatever its own body.
  void followsARedirectOnTheUpdateServer_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("framing");
    QTest::addColumn<bool>("endless");
    const int length = int(Server::Framing::Length), close = int(Server::Framing::Close);
    QTest::newRow("301, full address") << 301 << "full" << length << false;
    QTest::newRow("302, path only") << 302 << "/zub/moved/ver.txt" << length << false;
    QTest::newRow("307, body without a length") << 307 << "/zub/moved/ver.txt" << close << false;
    QTest::newRow("302, a body that never ends") << 302 << "/zub/moved/ver.txt" << close << true;
    // Host names are the same in any case: LOCALHOST is the server asked.
    QTest::newRow("302, the host in capitals") << 302 << "capitals" << length << false;
  }
  void followsARedirectOnTheUpdateServer() {
    QFETCH(int, status);
    QFETCH(QString, location);
    QFETCH(int, framing);
    QFETCH(bool, endless);
    Fixture f;
    const std::string port = std::to_string(f.server.port());
    Server::Route moved{status, "<html>Moved</html>", Server::Mode::Normal, location.toStdString()};
    if (location == "full") moved.location = f.server.baseUrl() + "/zub/moved/ver.txt";
    if (location == "capitals") moved.location = "http://LOCALHOST:" + port + "/zub/moved/ver.txt";
    moved.framing = Server::Framing(framing);
    if (endless) moved.repeats = Server::kEndless;
    f.server.route("/zub/ver.txt", moved);
    f.server.serve("/zub/moved/ver.txt", "2.2,none,none\r\n");
    const std::string base = location == "capitals" ? "http://localhost:" + port : f.server.baseUrl();
    CurlHttpClient inet(base, {.lowSpeedMs = 2000});
    QVERIFY(DownloadFile(f.host, inet, base + "/zub/ver.txt", f.folder.path(), kRoomy));
    QCOMPARE(f.folder.read("ver.txt"), std::string("2.2,none,none\r\n"));
    QVERIFY(f.host.messages.empty());
    QCOMPARE(f.server.requests(), (std::vector<std::string>{"/zub/ver.txt", "/zub/moved/ver.txt"}));
  }

  // One low-speed window covers the whole download, its hops and heads included: a server that
  // answers every request a little inside one look of the window with a redirect to the next hop,
  // or hops quickly and then trickles a head, fails once a window has passed, not one window a hop.
  void aChainOfSlowHopsFailsAfterOneWindow_data() {
    QTest::addColumn<int>("hopDelayMs");
    QTest::addColumn<bool>("trickledHead");
    QTest::newRow("every hop answered just inside a look") << kWindowMs / 10 - 10 << false;
    QTest::newRow("quick hops, then a head a byte at a time") << 0 << true;
  }
  void aChainOfSlowHopsFailsAfterOneWindow() {
    QFETCH(int, hopDelayMs);
    QFETCH(bool, trickledHead);
    Server server;
    test::TempFolder folder;
    test::WaitingHost host;
    CurlHttpClient inet(server.baseUrl(), kScaledLimits);
    constexpr int kHops = 45;  // fewer than the redirects followed, so the window ends it
    for (int hop = 0; hop < kHops; ++hop) {
      Server::Route next{302, {}, Server::Mode::Normal, "/zub/hop/" + std::to_string(hop + 1)};
      next.delayMs = hopDelayMs;
      server.route("/zub/hop/" + std::to_string(hop), next);
    }
    Server::Route last = Server::paced(patterned(64), 1, 2 * hopDelayMs + 20);
    if (trickledHead) last.raw = "HTTP/1.1 200 OK\r\nContent-Length: 46\r\nX-Padding: " + std::string(200, 'p');
    last.delayMs = hopDelayMs;
    server.route("/zub/hop/" + std::to_string(kHops), last);
    const ServerDeadline deadline(server, std::chrono::milliseconds(10 * kWindowMs));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!DownloadFile(host, inet, server.baseUrl() + "/zub/hop/0", folder.path(), kRoomy));
    const qint64 ms = clock.elapsed();
    QVERIFY2(ms >= kWindowMs * 9 / 10 && ms < 2 * kWindowMs, std::to_string(ms).c_str());
    QVERIFY(!deadline.fired());
    QCOMPARE(host.messages.size(), std::size_t{1});
    QCOMPARE(filesIn(folder.path()), std::size_t{0});
  }

  // Redirects that go round in a circle end as a failed download.
  void aRedirectLoopFails() {
    Fixture f({.lowSpeedMs = 60000});  // the loop, not the low-speed limit, must end it
    f.folder.write("ver.txt", "OLD");
    f.server.route("/zub/ver.txt", {302, {}, Server::Mode::Normal, "/zub/again/ver.txt"});
    f.server.route("/zub/again/ver.txt", {302, {}, Server::Mode::Normal, "/zub/ver.txt"});
    const ServerDeadline deadline(f.server, std::chrono::seconds(10));
    QVERIFY(!f.download("/zub/ver.txt"));
    QVERIFY(!deadline.fired());
    QVERIFY(f.failedOnce());
    QCOMPARE(f.folder.read("ver.txt"), std::string("OLD"));
    QCOMPARE(f.server.requests().size(), std::size_t(1 + kMaxRedirects));
  }

  // Closing the game stops a download at once, however long the server would keep it waiting:
  // the close wakes the transfer's wait (up to a second) instead of waiting for its end. The
  // closes fall at moments spread over that second, so a close that is not woken is caught.
  void closingTheClientStopsItsTransferAtOnce() {
    Server server;
    server.route("/zub/slow", {200, {}, Server::Mode::Stall, {}});
    const ServerDeadline deadline(server, std::chrono::seconds(30));
    for (const int afterMs : {0, 130, 270, 410, 550, 690, 830, 970}) {
      Discard body;
      auto inet = std::make_unique<CurlHttpClient>(server.baseUrl(), HttpLimits{.lowSpeedMs = 60000});
      const std::size_t asked = server.requests().size();
      inet->start(server.baseUrl() + "/zub/slow", body);
      QTRY_VERIFY(server.requests().size() > asked);
      std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
      QElapsedTimer clock;
      clock.start();
      inet.reset();
      const qint64 ms = clock.elapsed();
      QVERIFY2(ms < 200, (std::to_string(afterMs) + " ms in: " + std::to_string(ms) + " ms").c_str());
    }
    QVERIFY(!deadline.fired());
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
    QVERIFY(!DownloadFile(f.host, f.inet, f.server.baseUrl() + "/zub/ver.txt", f.folder / "no-such-folder", kRoomy));
    QVERIFY(f.failedOnce());
  }

  // The client's own word on a transfer: a success only when as many bytes arrived as the head
  // announced, even where libcurl ends the transfer without an error (a 204 carries no body,
  // whatever length it names).
  void aTransferShortOfItsLengthIsNoSuccess_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("204 naming a length of 46")
        << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 46\r\n\r\n") << false;
    QTest::newRow("204 naming a length of 0")
        << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n") << true;
    QTest::newRow("200 with all its 46 bytes") << "HTTP/1.1 200 OK\r\nContent-Length: 46\r\n\r\n" + kFile << true;
  }
  void aTransferShortOfItsLengthIsNoSuccess() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    Fixture f;
    f.server.route("/zub/ver.txt", Server::verbatim(reply.toStdString(), true));
    Discard body;
    f.inet.start(f.server.baseUrl() + "/zub/ver.txt", body);
    QTRY_VERIFY(f.inet.finished());
    QCOMPARE(f.inet.take().ok, ok);
  }

  void busyChannelTouchesNothing() {
    Discard earlierBody;
    Fixture f;
    f.folder.write("ver.txt", "OLD");
    f.server.route("/zub/slow", {200, {}, Server::Mode::Stall, {}});
    f.server.serve("/zub/ver.txt", "NEW");
    f.inet.start(f.server.baseUrl() + "/zub/slow", earlierBody);  // an earlier transfer still running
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
    QVERIFY(!DownloadFile(f.host, f.inet, elsewhere.baseUrl() + "/zub/ver.txt", f.folder.path(), kRoomy));
    QVERIFY(f.failedOnce());
    QVERIFY(elsewhere.requests().empty());
    QVERIFY(!f.folder.exists("ver.txt"));
  }

  // A body over the cap fails and nothing of it is kept, whether the server announced its length
  // (it is not read at all) or sends it in chunks (the transfer stops at the cap); a body at the
  // cap is kept.
  void capOnTheBody_data() {
    QTest::addColumn<bool>("announced");
    QTest::addColumn<int>("overCap");
    QTest::newRow("announced, at the cap") << true << 0;
    QTest::newRow("announced, a byte over") << true << 1;
    QTest::newRow("chunked, at the cap") << false << 0;
    QTest::newRow("chunked, a byte over") << false << 1;
    QTest::newRow("chunked, far over") << false << 5 * int(kRoomy);
  }
  void capOnTheBody() {
    QFETCH(bool, announced);
    QFETCH(int, overCap);
    Fixture f;
    f.folder.write("zub!dezez.new", "GOOD");
    const std::string body = patterned(std::size_t(kRoomy + overCap));
    Server::Route route;
    route.body = body;
    route.framing = announced ? Server::Framing::Length : Server::Framing::Chunked;
    f.server.route("/zub/zub!dezez.new", route);
    const bool fits = overCap == 0;
    QCOMPARE(f.download("/zub/zub!dezez.new", kRoomy), fits);
    QCOMPARE(f.host.messages.size(), std::size_t(fits ? 0 : 1));
    QVERIFY(f.folder.read("zub!dezez.new") == (fits ? body : "GOOD"));
    QCOMPARE(f.fileCount(), std::size_t{1});
    QVERIFY(!f.inet.busy());
  }
};

QTEST_MAIN(DownloadTest)
#include "download_test.moc"
