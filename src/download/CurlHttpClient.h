#pragma once
// Downloads through libcurl on a thread of their own, so the game's thread only polls (and
// repaints) while a transfer runs. libcurl reads the wire (the head, chunks, lengths, TLS, HTTP/2,
// a proxy's tunnel); the game's own rules judge every reply's head as libcurl parsed it
// (download/ReplyHead.h), follow redirects on the update server hop by hop, and keep one
// low-speed window over the whole download.
#include <memory>
#include <string>
#include <thread>

#include "download/DownloadLimits.h"
#include "download/HttpClient.h"

namespace zub {

class CurlHttpClient : public HttpClient {
 public:
  // baseUrl: the update server (the build setting in the game; a local server in tests).
  // trustedCa: a file of the only certificate authorities to trust, for tests' own servers;
  // empty (the game) for the system's.
  explicit CurlHttpClient(std::string baseUrl, HttpLimits limits = {}, std::string trustedCa = {});
  // A transfer still running is stopped first.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  const std::string& baseUrl() const override { return base_; }
  bool busy() const override;
  void start(const std::string& url, BodySink& sink) override;
  bool finished() const override;
  HttpResponse take() override;

 private:
  struct Shared;  // what the game's thread and the transfer's thread both see

  std::string base_;
  HttpLimits limits_;
  std::string trustedCa_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace zub
