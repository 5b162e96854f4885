#pragma once
// The state of the controls that form models hold and views draw.
#include <cstdint>
#include <functional>
#include <string>

namespace zub {

// Colours are 32-bit &HBBGGRR values; the top bit marks a system colour (its index in the low byte).
using VbColor = std::uint32_t;
inline constexpr VbColor kButtonFace = 0x8000000F;
inline constexpr VbColor kButtonText = 0x80000012;

// A label, button or text box (a text box keeps its text in Caption).
struct Label {
  std::string Caption;  // Windows-1252
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  bool Visible = true;
  VbColor ForeColor = kButtonText;
  bool Enabled = true;
  double FontSize = 0;  // points; 0 keeps the view's own
  VbColor BackColor = kButtonFace;
  int BackStyle = 1;  // 1 opaque, 0 transparent
  int BorderStyle = 0;  // 1 a single-line frame
};

// A control as a window's design places it (twips).
inline Label placedLabel(std::string caption, int left, int top, int width, int height) {
  Label l;
  l.Caption = std::move(caption);
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
  return l;
}

// A timer's state. Whoever runs the timer watches it through `changed`, which reports every change
// of Enabled or Interval at once: a timer switched off stays silent even when a window opened
// before the next redraw runs its own event loop.
class Timer {
 public:
  // A value that tells the timer's watcher when it changes.
  template <class T>
  class Property {
   public:
    Property(Timer& owner, T value) : owner_(owner), value_(value) {}
    Property(const Property&) = delete;
    Property& operator=(const Property& other) { return *this = other.value_; }
    Property& operator=(T value) {
      if (value == value_) return *this;
      value_ = value;
      if (owner_.changed) owner_.changed();
      return *this;
    }
    operator T() const { return value_; }

   private:
    Timer& owner_;
    T value_;
  };

  Timer(bool enabled, int interval) : Enabled(*this, enabled), Interval(*this, interval) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Property<bool> Enabled;
  Property<int> Interval;  // milliseconds
  std::function<void()> changed;
};

struct MenuItem {
  std::string Caption;   // with its access-key ampersand
  std::string Shortcut;  // a key sequence such as "F2" or "Ctrl+X", or empty
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
};

}  // namespace zub
