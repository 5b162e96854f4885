#pragma once
// Opens files with the desktop's default program for them.
#include "options/OptionsContext.h"

namespace zub {

class DesktopShell : public ShellOpen {
 public:
  void open(const std::filesystem::path& file) override;
};

}  // namespace zub
