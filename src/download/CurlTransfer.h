#pragma once
// One download through libcurl, from the first request to the last byte of the body, on the
// calling thread: every hop's head is judged before any of its body is kept, redirects on the
// same server are followed here (libcurl's own would read a redirect's body and restart its
// low-speed limit at every hop), and one low-speed window covers the whole download.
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

  // multi: the client's handle, woken by the client when `cancel` is set.
  CurlTransfer(CURLM* multi, const std::atomic<bool>& cancel, HttpLimits limits)
      : multi_(multi), cancel_(cancel), limits_(limits) {}
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  HttpResponse run(const std::string& url, BodySink& sink);

 private:
  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  bool headLine(std::string_view line);
  void follow(const std::string& location);
  void startHop(CURL* easy, const std::string& url);
  HttpResponse transfer(CURL* easy, const std::string& url);

  CURLM* multi_;
  const std::atomic<bool>& cancel_;
  HttpLimits limits_;
  BodySink* sink_ = nullptr;
  // The hop running now: its URL, its head so far, whether its body is the file; where it
  // redirects to, or why it was stopped.
  std::string url_;
  ReplyHead head_;
  bool taking_ = false;
  std::optional<std::string> nextHop_;
  std::string failure_;
  // Over the whole download: the body's bytes so far.
  std::int64_t received_ = 0;
};

}  // namespace zub
