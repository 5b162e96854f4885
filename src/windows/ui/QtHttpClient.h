#pragma once
// Downloads through Qt's network stack on a thread of their own, so the game's thread only polls
// (and repaints) while a transfer runs.
#include <QThread>
#include <cstdint>
#include <memory>
#include <string>

#include "windows/HttpClient.h"
#include "windows/ServerConfig.h"

namespace zub {

// What one transfer may take before it fails.
struct HttpLimits {
  int stallMs = 30000;     // receiving nothing for this long
  int deadlineMs = 60000;  // from the request to the last byte, however steadily bytes arrive
  std::int64_t maxBytes = std::int64_t{256} << 20;  // a larger body would only fill the memory
};

class QtHttpClient : public HttpClient {
 public:
  // baseUrl: the update server (the build setting in the game; a local server in tests).
  explicit QtHttpClient(std::string baseUrl = updateBaseUrl(), HttpLimits limits = {});
  ~QtHttpClient() override;
  QtHttpClient(const QtHttpClient&) = delete;
  QtHttpClient& operator=(const QtHttpClient&) = delete;

  const std::string& baseUrl() const override { return base_; }
  bool busy() const override;
  void start(const std::string& url) override;
  bool finished() const override;
  HttpResponse take() override;

  struct Transfer;  // the state both threads see

 private:
  class Worker;
  std::string base_;
  std::shared_ptr<Transfer> transfer_;
  QThread thread_;
  Worker* worker_;
};

}  // namespace zub
