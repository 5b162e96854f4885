#pragma once
// A control as the window's design places it (twips).
#include <string>

#include "platform/Controls.h"

namespace zub {

inline Label placedLabel(std::string caption, int left, int top, int width, int height) {
  Label l;
  l.Caption = std::move(caption);
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
  return l;
}

}  // namespace zub
