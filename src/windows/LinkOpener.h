#pragma once
// Opens a web address in the user's browser. Failures are not reported.
#include <string>

namespace zub {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace zub
