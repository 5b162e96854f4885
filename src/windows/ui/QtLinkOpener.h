#pragma once
#include "windows/LinkOpener.h"

namespace zub {

// Opens addresses with the desktop's web browser.
class QtLinkOpener : public LinkOpener {
 public:
  void openUrl(const std::string& url) override;
};

}  // namespace zub
