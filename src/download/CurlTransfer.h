#pragma once
// One download through libcurl, from the first request to the last byte of the body, on the
// calling thread: every hop's head is judged, as libcurl parsed it, before any of its body is
// kept (a proxy's answer to CONNECT is no hop's head), and what libcurl keeps of its head and
// trailer is bounded; redirects on the same server are followed here (libcurl's own would read a
// redirect's body and restart its low-speed limit at every hop); and one low-speed window covers
// the whole download.
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "download/DownloadLimits.h"
#include "download/HttpClient.h"
#include "download/ReplyHead.h"

namespace zub {

class LowSpeedWindow;

class CurlTransfer {
 public:
  // multi: the client's handle, woken by the client when `cancel` is set. trustedCa: a file of
  // the only certificate authorities to trust (tests' own); empty for the system's.
  CurlTransfer(CURLM* multi, const std::atomic<bool>& cancel, HttpLimits limits, std::string trustedCa = {});
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Throws nothing: whatever goes wrong, the sink's faults included, is a failed transfer.
  HttpResponse run(const std::string& url, BodySink& sink) noexcept;
  // What a fault thrown inside a transfer becomes: a failure (its text where memory allows).
  static HttpResponse fault() noexcept;

 private:
  class Hop;

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) noexcept;
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) noexcept;
  std::size_t pass(bool (CurlTransfer::*take)(std::string_view), std::string_view bytes) noexcept;
  bool headLine(std::string_view line);
  ReplyHead parsedHead(long status) const;
  bool body(std::string_view bytes);
  void follow(const std::string& location);
  bool openHop(const std::string& url);
  std::optional<HttpResponse> runHop(const std::string& url, LowSpeedWindow& window);
  HttpResponse transfer(const std::string& url);
  HttpResponse hopEnded(CURLcode outcome) const;

  CURLM* multi_;
  const std::atomic<bool>& cancel_;
  HttpLimits limits_;
  std::string trustedCa_;
  // Asked of every request: the body as the server holds it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> requestFields_{nullptr, &curl_slist_free_all};
  // libcurl writes why a transfer failed here, for as long as the hop's handle lives.
  char error_[CURL_ERROR_SIZE] = "";
  // The hop running now, on an easy handle of its own.
  std::unique_ptr<Hop> hop_;
  BodySink* sink_ = nullptr;
  // The hop running now: its URL, whether its head was judged and its body is the file, the
  // length its head gave and what arrived of it; where it redirects to, or why it was stopped.
  std::string url_;
  bool judged_ = false;
  bool taking_ = false;
  std::int64_t length_ = -1;
  std::int64_t hopBytes_ = 0;
  // Every head and trailer line of the hop so far, in bytes, as libcurl keeps them.
  std::int64_t headBytes_ = 0;
  std::optional<std::string> nextHop_;
  std::string failure_;
  // A callback met an exception, which must not cross libcurl's frames.
  bool faulted_ = false;
  // Over the whole download: the body's bytes so far.
  std::int64_t received_ = 0;
};

}  // namespace zub
