#include "windows/ui/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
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

// Lives on the client's thread; owns the network access manager there.
class QtHttpClient::Worker : public QObject {
 public:
  Worker(std::shared_ptr<Transfer> transfer, int stallMs, std::int64_t maxBytes)
      : transfer_(std::move(transfer)), stallMs_(stallMs), maxBytes_(maxBytes) {}

  void fetch(const QString& url) {
    if (!manager_) manager_ = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(url)};
    // A redirect may not lead away from the update server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(stallMs_);
    QNetworkReply* reply = manager_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64 total) {
      if (received > maxBytes_ || total > maxBytes_) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
      transfer_->complete(outcome(*reply));
      reply->deleteLater();
    });
  }

 private:
  // Only a complete body with a success status counts: an error page is never taken for the file.
  HttpResponse outcome(QNetworkReply& reply) const {
    HttpResponse r;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError) {
      r.error = reply.errorString().toStdString();
    } else if (status < 200 || status > 299) {
      r.error = "HTTP status " + std::to_string(status);
    } else if (reply.bytesAvailable() > maxBytes_) {
      r.error = "body too large";
    } else {
      const QByteArray body = reply.readAll();
      r.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
      r.ok = true;
    }
    return r;
  }

  std::shared_ptr<Transfer> transfer_;
  int stallMs_;
  std::int64_t maxBytes_;
  QNetworkAccessManager* manager_ = nullptr;
};

QtHttpClient::QtHttpClient(std::string baseUrl, int stallMs, std::int64_t maxBytes)
    : base_(std::move(baseUrl)), transfer_(std::make_shared<Transfer>()) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
  worker_ = new Worker(transfer_, stallMs, maxBytes);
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

void QtHttpClient::start(const std::string& url) {
  {
    std::lock_guard lock(transfer_->mutex);
    if (transfer_->busy) return;
    transfer_->busy = true;
    transfer_->finished = false;
    transfer_->result = {};
  }
  const QString target = QString::fromStdString(url);
  QMetaObject::invokeMethod(worker_, [worker = worker_, target] { worker->fetch(target); }, Qt::QueuedConnection);
}

bool QtHttpClient::finished() const {
  std::lock_guard lock(transfer_->mutex);
  return transfer_->finished;
}

HttpResponse QtHttpClient::take() {
  std::lock_guard lock(transfer_->mutex);
  if (!transfer_->finished) return {false, {}, "the transfer has not ended"};
  HttpResponse r = std::move(transfer_->result);
  transfer_->result = {};
  transfer_->busy = false;
  transfer_->finished = false;
  return r;
}

}  // namespace zub
