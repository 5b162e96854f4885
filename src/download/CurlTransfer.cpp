#include "download/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "download/LowSpeedWindow.h"

namespace zub {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::string urlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
  std::string out = text;
  curl_free(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Scheme, host and port, the port spelt out where the URL leaves it to the scheme.
std::string originOf(CURLU* url) {
  return urlPart(url, CURLUPART_SCHEME) + "://" + urlPart(url, CURLUPART_HOST) + ":" +
         urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

HttpResponse failed(std::string why) { return {false, std::move(why)}; }

}  // namespace

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  return static_cast<CurlTransfer*>(self)->headLine({data, bytes}) ? bytes : 0;
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  if (!transfer.taking_) return 0;  // no body is read before its head was taken
  transfer.received_ += static_cast<std::int64_t>(bytes);
  if (!transfer.sink_->append({data, bytes})) {
    transfer.failure_ = "the body was refused";
    return 0;
  }
  return bytes;
}

// False ends the hop: a head refused, or a redirect whose body is not wanted.
bool CurlTransfer::headLine(std::string_view line) {
  if (head_.complete()) return true;  // a chunked body's trailer
  head_.addLine(line);
  if (!head_.complete()) return true;
  const HeadVerdict verdict = head_.judge(sink_->maxBytes());
  switch (verdict.kind) {
    case HeadVerdict::Kind::Take:
      taking_ = true;
      return true;
    case HeadVerdict::Kind::Follow:
      follow(verdict.location);
      return false;
    case HeadVerdict::Kind::Refuse:
      failure_ = verdict.why;
      return false;
  }
  return false;
}

// Sets the next hop, when the Location stays on the server the hop came from.
void CurlTransfer::follow(const std::string& location) {
  const UrlHandle here(curl_url(), &curl_url_cleanup);
  const UrlHandle next(curl_url(), &curl_url_cleanup);
  if (!here || !next || curl_url_set(here.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK ||
      curl_url_set(next.get(), CURLUPART_URL, url_.c_str(), 0) != CURLUE_OK ||
      curl_url_set(next.get(), CURLUPART_URL, location.c_str(), CURLU_URLENCODE) != CURLUE_OK) {
    failure_ = "a redirect to an invalid address";
    return;
  }
  if (originOf(next.get()) != originOf(here.get())) {
    failure_ = "a redirect away from the update server";
    return;
  }
  char* text = nullptr;
  if (curl_url_get(next.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
    failure_ = "a redirect to an invalid address";
    return;
  }
  nextHop_ = text;
  curl_free(text);
}

void CurlTransfer::startHop(CURL* easy, const std::string& url) {
  url_ = url;
  head_ = {};
  taking_ = false;
  nextHop_.reset();
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_multi_add_handle(multi_, easy);
}

HttpResponse CurlTransfer::run(const std::string& url, BodySink& sink) {
  sink_ = &sink;
  received_ = 0;
  failure_.clear();
  const EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
  // The body as the server holds it: a packed one is refused at its head, never stored packed.
  const HeaderList headers(curl_slist_append(nullptr, "Accept-Encoding: identity"), &curl_slist_free_all);
  if (!easy || !headers) return failed("libcurl could not start");
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // on a thread of its own
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  HttpResponse result = transfer(handle, url);
  curl_multi_remove_handle(multi_, handle);
  sink_ = nullptr;
  return result;
}

HttpResponse CurlTransfer::transfer(CURL* easy, const std::string& url) {
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
  LowSpeedWindow window(limits_, LowSpeedWindow::Clock::now());
  int redirects = 0;
  startHop(easy, url);
  while (true) {
    int running = 0;
    const CURLMcode code = curl_multi_perform(multi_, &running);
    if (code != CURLM_OK) return failed(curl_multi_strerror(code));
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE || message->easy_handle != easy) continue;
      const CURLcode outcome = message->data.result;
      curl_multi_remove_handle(multi_, easy);
      if (nextHop_) {
        if (++redirects > kMaxRedirects) return failed("too many redirects");
        startHop(easy, *nextHop_);
        break;  // the messages are read again after the next perform
      }
      if (!failure_.empty()) return failed(failure_);
      if (outcome != CURLE_OK) return failed(*error ? error : curl_easy_strerror(outcome));
      if (!taking_) return failed("no reply");
      return {true, {}};
    }
    if (cancel_) return failed("stopped");
    const auto now = LowSpeedWindow::Clock::now();
    if (window.tooSlow(received_, now)) return failed("the server is too slow");
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(window.nextLook() - now).count();
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1000)), nullptr);
  }
}

}  // namespace zub
