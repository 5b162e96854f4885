#include "windows/ui/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <deque>
#include <mutex>

namespace zub {

struct QtHttpClient::Transfer {
  mutable std::mutex mutex;
  bool busy = false;
  bool finished = false;
  HttpResponse result;

  void complete(HttpResponse r) {
    std::lock_guard lock(mutex);
    result = std::move(r);
    finished = true;
  }
};

// Lives on the client's thread; owns the network access manager there and runs one transfer at
// a time.
class QtHttpClient::Worker : public QObject {
 public:
  Worker(std::shared_ptr<Transfer> transfer, HttpLimits limits) : transfer_(std::move(transfer)), limits_(limits) {}

  void fetch(const QString& url, BodySink* sink) {
    if (!manager_) manager_ = new QNetworkAccessManager(this);
    sink_ = sink;
    received_ = 0;
    receivedAtSteps_.assign(1, 0);  // the low-speed window runs on across redirects
    redirects_ = 0;
    failure_.clear();
    request(QUrl(url));
  }

 private:
  // How much of the body Qt holds before it lets the sink catch up.
  static constexpr qint64 kReadBufferBytes = 256 * 1024;
  // The low-speed window is looked at this many times while it passes.
  static constexpr std::size_t kSpeedSteps = 10;
  // As many redirects as Qt itself would follow.
  static constexpr int kMaxRedirects = 50;

  void request(const QUrl& url) {
    QNetworkRequest request{url};
    // Redirects are followed here, not by Qt, which would read a redirect's whole body first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The body as the server holds it: Qt drops the length of a body it unpacks, and a body
    // without a length is refused.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = manager_->get(request);
    // The body goes on to the sink as it arrives and never piles up in memory.
    reply->setReadBufferSize(kReadBufferBytes);
    reply_ = reply;
    // The head decides, before any of the body is read, whether the body is wanted at all.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
      if (reply == reply_) judgeHead();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
      if (reply == reply_) passOn();
    });
    auto* speed = new QTimer(reply);
    speed->setTimerType(Qt::PreciseTimer);  // a coarse one may look a little before the window has passed
    connect(speed, &QTimer::timeout, this, [this, reply] {
      if (reply == reply_ && tooSlow()) stop("the server is too slow");
    });
    speed->start(std::max(1, limits_.lowSpeedMs / static_cast<int>(kSpeedSteps)));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
      reply->deleteLater();
      if (reply != reply_) return;
      passOn();
      transfer_->complete(outcome(*reply));
      reply_ = nullptr;
      sink_ = nullptr;
    });
  }

  static int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  }
  static bool successStatus(const QNetworkReply& reply) {
    const int status = statusOf(reply);
    return status >= 200 && status <= 299;
  }
  // The statuses Qt would follow to their Location.
  static bool redirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
  }
  static bool sameOrigin(const QUrl& a, const QUrl& b) {
    const auto port = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
  }

  // Ends the transfer at the head unless its body is the file: an error page is never read, nor a
  // body whose end the reply does not mark (without a length or chunks it ends where the
  // connection closes, so a body cut short would look whole), nor one longer than the sink takes.
  // A redirect on the same server is followed without reading its body.
  void judgeHead() {
    QNetworkReply& reply = *reply_;
    const int status = statusOf(reply);
    if (redirectStatus(status) && reply.hasRawHeader("Location")) {
      const QUrl next = reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location")));
      if (!sameOrigin(next, reply.url())) return stop("a redirect away from the update server");
      if (++redirects_ > kMaxRedirects) return stop("too many redirects");
      reply_ = nullptr;  // its end is no longer the transfer's
      reply.abort();
      request(next);
      return;
    }
    if (!successStatus(reply)) return stop("HTTP status " + std::to_string(status));
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) {
      if (length.toLongLong() > sink_->maxBytes()) stop("the body is too large");
      return;
    }
    const bool chunked = reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
    // HTTP/2 marks the end of every body in its own framing.
    const bool http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    if (!chunked && !http2) stop("the body has no length");
  }

  // Hands what has arrived to the sink.
  void passOn() {
    if (!sink_ || !failure_.empty()) return;
    const QByteArray bytes = reply_->readAll();
    received_ += bytes.size();
    if (bytes.isEmpty() || !successStatus(*reply_)) return;
    if (!sink_->append({bytes.constData(), static_cast<std::size_t>(bytes.size())})) stop("the body was refused");
  }

  // Called kSpeedSteps times per low-speed window; receivedAtSteps_ holds the counts of the
  // last window, oldest first.
  bool tooSlow() {
    receivedAtSteps_.push_back(received_);
    if (receivedAtSteps_.size() <= kSpeedSteps) return false;
    if (receivedAtSteps_.size() > kSpeedSteps + 1) receivedAtSteps_.pop_front();
    return receivedAtSteps_.back() - receivedAtSteps_.front() < limits_.lowSpeedBytes;
  }

  void stop(std::string why) {
    failure_ = std::move(why);
    if (!reply_->isFinished()) reply_->abort();  // finishes the reply at once
  }

  // Only a complete body with a success status counts: an error page is never taken for the file.
  HttpResponse outcome(QNetworkReply& reply) const {
    HttpResponse r;
    if (!failure_.empty()) r.error = failure_;
    else if (reply.error() != QNetworkReply::NoError) r.error = reply.errorString().toStdString();
    else if (!successStatus(reply)) r.error = "HTTP status " + std::to_string(statusOf(reply));
    else r.ok = true;
    return r;
  }

  std::shared_ptr<Transfer> transfer_;
  HttpLimits limits_;
  QNetworkAccessManager* manager_ = nullptr;
  // The transfer running now: its reply (the last of its redirects), where its body goes, bytes
  // so far, and at each look of the last low-speed window, the redirects followed; why it was
  // stopped, if it was.
  QNetworkReply* reply_ = nullptr;
  BodySink* sink_ = nullptr;
  std::int64_t received_ = 0;
  std::deque<std::int64_t> receivedAtSteps_;
  int redirects_ = 0;
  std::string failure_;
};

QtHttpClient::QtHttpClient(std::string baseUrl, HttpLimits limits)
    : base_(std::move(baseUrl)), transfer_(std::make_shared<Transfer>()) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
  worker_ = new Worker(transfer_, limits);
  worker_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.setObjectName(QStringLiteral("zub-http"));
  thread_.start();
}

QtHttpClient::~QtHttpClient() {
  thread_.quit();  // a transfer still running is dropped with the manager
  thread_.wait();
}

bool QtHttpClient::busy() const {
  std::lock_guard lock(transfer_->mutex);
  return transfer_->busy;
}

void QtHttpClient::start(const std::string& url, BodySink& sink) {
  {
    std::lock_guard lock(transfer_->mutex);
    if (transfer_->busy) return;
    transfer_->busy = true;
    transfer_->finished = false;
    transfer_->result = {};
  }
  const QString target = QString::fromStdString(url);
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, target, body = &sink] { worker->fetch(target, body); }, Qt::QueuedConnection);
}

bool QtHttpClient::finished() const {
  std::lock_guard lock(transfer_->mutex);
  return transfer_->finished;
}

HttpResponse QtHttpClient::take() {
  std::lock_guard lock(transfer_->mutex);
  if (!transfer_->finished) return {false, "the transfer has not ended"};
  HttpResponse r = std::move(transfer_->result);
  transfer_->result = {};
  transfer_->busy = false;
  transfer_->finished = false;
  return r;
}

}  // namespace zub
