#pragma once
// One download through libcurl, from the first request to the last byte of the body, on the
// calling thread: every hop's head is judged, as libcurl parsed it, before any of its body is
// kept (a proxy's answer to CONNECT is no hop's head); redirects on the same server are followed
// here (libcurl's own would read a redirect's body and restart its low-speed limit at every hop);
// and one low-speed window covers the whole download.
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "download/DownloadLimits.h"
#include "download/HttpClient.h"
#include "download/ReplyHead.h"

namespace zub {

class CurlTransfer {
 public:
  // As many redirects as a browser follows.
  static constexpr int kMaxRedirects = 50;

  // multi: the client's handle, woken by the client when `cancel` is set. trustedCa: a file of
  // the only certificate authorities to trust (tests' own); empty for the system's.
  CurlTransfer(CURLM* multi, const std::atomic<bool>& cancel, HttpLimits limits, std::string trustedCa = {})
      : multi_(multi), cancel_(cancel), limits_(limits), trustedCa_(std::move(trustedCa)) {}
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  HttpResponse run(const std::string& url, BodySink& sink);

 private:
  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  bool headLine(std::string_view line);
  ReplyHead parsedHead(long status) const;
  bool body(std::string_view bytes);
  void follow(const std::string& location);
  void startHop(const std::string& url);
  HttpResponse transfer(const std::string& url);
  HttpResponse hopEnded(CURLcode outcome) const;

  CURLM* multi_;
  const std::atomic<bool>& cancel_;
  HttpLimits limits_;
  std::string trustedCa_;
  // libcurl writes why a transfer failed here, for as long as the handle lives.
  char error_[CURL_ERROR_SIZE] = "";
  CURL* easy_ = nullptr;
  BodySink* sink_ = nullptr;
  // The hop running now: its URL, whether its head was judged and its body is the file, the
  // length its head gave and what arrived of it; where it redirects to, or why it was stopped.
  std::string url_;
  bool judged_ = false;
  bool taking_ = false;
  std::int64_t length_ = -1;
  std::int64_t hopBytes_ = 0;
  std::optional<std::string> nextHop_;
  std::string failure_;
  // Over the whole download: the body's bytes so far.
  std::int64_t received_ = 0;
};

}  // namespace zub
