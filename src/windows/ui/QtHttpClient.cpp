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
    QNetworkRequest request{QUrl(url)};
    // A redirect may not lead away from the update server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    // The body goes on to the sink as it arrives and never piles up in memory.
    reply->setReadBufferSize(kReadBufferBytes);
    reply_ = reply;
    sink_ = sink;
    received_ = 0;
    receivedAtSteps_.assign(1, 0);
    failure_.clear();
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
      if (reply != reply_ || !successStatus(*reply)) return;
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid() && length.toLongLong() > sink_->maxBytes()) stop("the body is too large");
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
      if (reply != reply_) return;
      passOn();
      transfer_->complete(outcome(*reply));
      reply_ = nullptr;
      sink_ = nullptr;
      reply->deleteLater();
    });
  }

 private:
  // How much of the body Qt holds before it lets the sink catch up.
  static constexpr qint64 kReadBufferBytes = 256 * 1024;
  // The low-speed window is looked at this many times while it passes.
  static constexpr std::size_t kSpeedSteps = 10;

  static bool successStatus(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
  }

  // Hands what has arrived to the sink; an error page is read but never passed on.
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

  void stop(const char* why) {
    failure_ = why;
    if (!reply_->isFinished()) reply_->abort();  // finishes the reply at once
  }

  // Only a complete body with a success status counts: an error page is never taken for the file.
  HttpResponse outcome(QNetworkReply& reply) const {
    HttpResponse r;
    if (!failure_.empty()) r.error = failure_;
    else if (reply.error() != QNetworkReply::NoError) r.error = reply.errorString().toStdString();
    else if (!successStatus(reply))
      r.error = "HTTP status " + std::to_string(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    else r.ok = true;
    return r;
  }

  std::shared_ptr<Transfer> transfer_;
  HttpLimits limits_;
  QNetworkAccessManager* manager_ = nullptr;
  // The transfer running now: where its body goes, bytes so far, and at each look of the last
  // low-speed window; why it was stopped, if it was.
  QNetworkReply* reply_ = nullptr;
  BodySink* sink_ = nullptr;
  std::int64_t received_ = 0;
  std::deque<std::int64_t> receivedAtSteps_;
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
