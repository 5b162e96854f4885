#pragma once
// A scripted download channel: answers from a table of URLs, after a few looks, and records what
// was asked of it. It never touches the network.
#include <map>
#include <string>
#include <vector>

#include "windows/HttpClient.h"

namespace zub::test {

class FakeHttpClient : public HttpClient {
 public:
  const std::string& baseUrl() const override { return base; }
  bool busy() const override { return forceBusy || running_; }
  void start(const std::string& url) override {
    requests.push_back(url);
    running_ = true;
    looksLeft_ = looksPerTransfer;
    current_ = url;
  }
  bool finished() const override {
    if (looksLeft_ > 0) {
      --looksLeft_;
      return false;
    }
    return running_;
  }
  HttpResponse take() override {
    running_ = false;
    const auto found = responses.find(current_);
    if (found == responses.end()) return {false, {}, "not served"};
    return found->second;
  }

  // Serves a body (ok) or a failure at a path below the base.
  void serve(const std::string& path, std::string body) { responses[base + path] = {true, std::move(body), {}}; }
  void fail(const std::string& path) { responses[base + path] = {false, {}, "HTTP status 404"}; }

  std::string base = "http://zub.test";
  std::map<std::string, HttpResponse> responses;
  std::vector<std::string> requests;
  int looksPerTransfer = 3;  // finished() says false this many times first
  bool forceBusy = false;

 private:
  bool running_ = false;
  mutable int looksLeft_ = 0;
  std::string current_;
};

}  // namespace zub::test
