#pragma once
// Controls of the help and update windows that the main window has no use for.
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace zub {

// A progress bar from Min to Max; place and state as a label's.
struct ProgressBar : Label {
  int Min = 0;
  int Max = 100;
  int Value = 0;
};

// A list box: its items, and the selected one (-1 for none).
struct ListBox : Label {
  std::vector<std::string> List;  // Windows-1252
  int ListIndex = -1;
};

}  // namespace zub
