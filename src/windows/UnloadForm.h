#pragma once
#include "platform/Form.h"

namespace zub {

// Unloads a window shown without waiting. The desktop's redraw hook of such a window lets go of
// itself when the window unloads, so a copy runs: the hook must outlive its own call.
inline void UnloadForm(Form& form) {
  const auto hook = form.changed;
  form.Visible = false;
  form.Loaded = false;
  if (hook) hook();
}

}  // namespace zub
