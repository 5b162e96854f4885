#pragma once
// The instructions window's topics: the list item and the text of each.
#include <array>
#include <cstdint>

namespace zub {

struct HelpTopic {
  std::int16_t number;  // 0 to 7 in the first list, 10 to 19 in the second
  const char* item;     // as listed; items under a heading begin with two blanks
  const char* text;     // shown as it stands, with CR LF between paragraphs
};

const std::array<HelpTopic, 18>& helpTopics();

}  // namespace zub
