#include "download/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <mutex>

#include "download/CurlTransfer.h"

namespace zub {

struct CurlHttpClient::Shared {
  mutable std::mutex mutex;
  bool busy = false;
  bool finished = false;
  HttpResponse result;
  std::atomic<bool> cancel{false};
  CURLM* multi = nullptr;  // woken to stop a transfer at once

  Shared() {
    // libcurl's global set-up must not race another thread's; once per process is enough.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
  }
  ~Shared() { curl_multi_cleanup(multi); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
};

CurlHttpClient::CurlHttpClient(std::string baseUrl, HttpLimits limits, std::string trustedCa)
    : base_(std::move(baseUrl)), limits_(limits), trustedCa_(std::move(trustedCa)), shared_(std::make_shared<Shared>()) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

CurlHttpClient::~CurlHttpClient() {
  if (!worker_.joinable()) return;
  shared_->cancel = true;
  curl_multi_wakeup(shared_->multi);
  worker_.join();
}

bool CurlHttpClient::busy() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->busy;
}

void CurlHttpClient::start(const std::string& url, BodySink& sink) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->busy) return;
    shared_->busy = true;
    shared_->finished = false;
    shared_->result = {};
  }
  if (worker_.joinable()) worker_.join();  // the thread of a transfer whose result was taken
  try {
    worker_ = std::thread([shared = shared_, limits = limits_, trustedCa = trustedCa_, url, &sink] {
      // Nothing thrown may leave the thread, which would end the program: it is a failed transfer.
      HttpResponse result;
      try {
        if (shared->multi) result = CurlTransfer(shared->multi, shared->cancel, limits, trustedCa).run(url, sink);
        else result.error = "libcurl could not start";
      } catch (...) {
        result = CurlTransfer::fault();
      }
      std::lock_guard lock(shared->mutex);
      shared->result = std::move(result);
      shared->finished = true;
    });
  } catch (const std::exception& e) {
    // No thread (the system has none to give): the transfer has ended before it began, and the
    // caller takes that like any failure, which frees the client.
    std::lock_guard lock(shared_->mutex);
    shared_->result = {false, std::string("the transfer could not start: ") + e.what()};
    shared_->finished = true;
  }
}

bool CurlHttpClient::finished() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->finished;
}

HttpResponse CurlHttpClient::take() {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->finished) return {false, "the transfer has not ended"};
  HttpResponse r = std::move(shared_->result);
  shared_->result = {};
  shared_->busy = false;
  shared_->finished = false;
  return r;
}

}  // namespace zub
