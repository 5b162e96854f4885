#pragma once
// A scripted download channel: answers from a table of URLs, after a few looks, and records what
// was asked of it. It never touches the network.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "download/HttpClient.h"

namespace zub::test {

class FakeHttpClient : public HttpClient {
 public:
  const std::string& baseUrl() const override { return base; }
  bool busy() const override { return forceBusy || running_; }
  void start(const std::string& url, BodySink& sink) override {
    requests.push_back(url);
    running_ = true;
    looksLeft_ = looksPerTransfer;
    current_ = url;
    sink_ = &sink;
  }
  bool finished() const override {
    if (looksLeft_ > 0) {
      --looksLeft_;
      return false;
    }
    return running_;
  }
  // The body goes to the sink in pieces, as from a network.
  HttpResponse take() override {
    running_ = false;
    const auto found = responses.find(current_);
    if (found == responses.end()) return {false, "not served"};
    const Answer& answer = found->second;
    if (!answer.ok) return {false, "HTTP status 404"};
    const std::string_view body = answer.body;
    for (std::size_t at = 0; at < body.size(); at += kPieceBytes)
      if (!sink_->append(body.substr(at, std::min(kPieceBytes, body.size() - at)))) return {false, "refused"};
    return {true, {}};
  }

  // Serves a body (ok) or a failure at a path below the base.
  void serve(const std::string& path, std::string body) { responses[base + path] = {true, std::move(body)}; }
  void fail(const std::string& path) { responses[base + path] = {false, {}}; }

  struct Answer {
    bool ok;
    std::string body;
  };
  static constexpr std::size_t kPieceBytes = 64 * 1024;
  std::string base = "http://zub.test";
  std::map<std::string, Answer> responses;
  std::vector<std::string> requests;
  int looksPerTransfer = 3;  // finished() says false this many times first
  bool forceBusy = false;

 private:
  bool running_ = false;
  mutable int looksLeft_ = 0;
  std::string current_;
  BodySink* sink_ = nullptr;
};

}  // namespace zub::test
