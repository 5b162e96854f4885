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

// What one transfer may take before it fails. It fails once fewer than lowSpeedBytes arrived in
// the last lowSpeedMs, whether the server fell silent or sends a byte now and then; a transfer
// that keeps receiving more runs to its end, however long that takes on a slow line.
struct HttpLimits {
  std::int64_t lowSpeedBytes = 1024;
  int lowSpeedMs = 30000;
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
  void start(const std::string& url, BodySink& sink) override;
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
