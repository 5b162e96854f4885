#pragma once
// Sends a test's transfers through a proxy the way a user's environment would: https_proxy,
// HTTPS_PROXY and http_proxy name it, and no_proxy, all_proxy (either case) are unset, for as long
// as the object lives; then every one of them is as it was. The environment is the process's: no
// other thread may read it meanwhile, except the transfers under test.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zub::test {

class ScopedProxyEnvironment {
 public:
  explicit ScopedProxyEnvironment(const std::string& proxyUrl) {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy", "no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy"}) ::setenv(name, proxyUrl.c_str(), 1);
    for (const char* name : {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(name);
  }
  ~ScopedProxyEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  ScopedProxyEnvironment(const ScopedProxyEnvironment&) = delete;
  ScopedProxyEnvironment& operator=(const ScopedProxyEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zub::test
