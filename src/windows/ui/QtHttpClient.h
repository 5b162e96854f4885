#pragma once
// Downloads through Qt's network stack on a thread of their own, so the game's thread only polls
// (and repaints) while a transfer runs.
#include <QThread>
#include <memory>
#include <string>

#include "windows/DownloadLimits.h"
#include "windows/HttpClient.h"
#include "windows/ServerConfig.h"

namespace zub {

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
