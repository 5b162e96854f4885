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

class QtHttpClient : public HttpClient {
 public:
  // baseUrl: the update server (the build setting in the game; a local server in tests).
  // stallMs: a transfer that receives nothing for this long fails.
  // maxBytes: a body larger than this fails instead of filling the memory.
  explicit QtHttpClient(std::string baseUrl = updateBaseUrl(), int stallMs = 30000,
                        std::int64_t maxBytes = std::int64_t{256} << 20);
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
