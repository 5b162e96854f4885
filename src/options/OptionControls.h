#pragma once
// The controls of the settings window beyond plain labels: option buttons in groups whose index
// is the stored value, a drop-down list and a slider.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace zub {

struct OptionButton : Label {
  bool Value = false;  // selected
  bool FontBold = false;
};

// Option buttons that exclude each other; button i stands for the stored value i.
class OptionGroup {
 public:
  OptionGroup(std::size_t count, std::function<void(std::int16_t)> handler)
      : buttons_(count), handler_(std::move(handler)) {}
  OptionGroup(const OptionGroup&) = delete;
  OptionGroup& operator=(const OptionGroup&) = delete;

  std::size_t size() const { return buttons_.size(); }
  bool contains(int index) const { return index >= 0 && static_cast<std::size_t>(index) < buttons_.size(); }
  OptionButton& operator[](std::size_t index) { return buttons_.at(index); }
  const OptionButton& operator[](std::size_t index) const { return buttons_.at(index); }

  // The selected button, -1 when none is.
  int selected() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i].Value) return static_cast<int>(i);
    return -1;
  }

  // Selection by code: the handler runs when the button becomes selected. A value with no
  // button (only a hand-edited settings file holds one) selects nothing.
  void Select(int index) {
    if (!contains(index) || buttons_[static_cast<std::size_t>(index)].Value) return;
    mark(index);
    handler_(static_cast<std::int16_t>(index));
  }

  // A click by the player: the handler runs even when the button was selected already.
  void Click(int index) {
    if (!contains(index) || !buttons_[static_cast<std::size_t>(index)].Enabled) return;
    mark(index);
    handler_(static_cast<std::int16_t>(index));
  }

 private:
  void mark(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i].Value = static_cast<int>(i) == index;
  }

  std::vector<OptionButton> buttons_;
  std::function<void(std::int16_t)> handler_;
};

struct ComboBox : Label {
  std::vector<std::string> List;  // Windows-1252
  int ListIndex = -1;             // the selected entry, -1 when none is
};

struct Slider : Label {
  int Min = 0, Max = 10, Value = 0;
};

}  // namespace zub
