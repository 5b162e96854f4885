/*
 * Loads the ten background SVG files from Qt resources once, at construction, and hands out their
 * renderers by index.
 */
#include "game/ui/Backgrounds.h"

namespace zub {

Backgrounds::Backgrounds() {
  static constexpr std::array<const char*, 10> kFiles = {
      "0-grey-bricks", "1-butterfly",   "2-horses",        "3-green-bee",    "4-ice-climbers",
      "5-windmill",    "6-white-fuzzy", "7-yellow-spider", "8-green-rings", "9-purple-flower"};
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    auto renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/assets/backgrounds/%1.svg").arg(kFiles[i]));
    // A failed load leaves the slot null, which picture reports and BoardCanvas paints as plain
    // button face.
    if (renderer->isValid()) pictures_[i] = std::move(renderer);
  }
}

QSvgRenderer* Backgrounds::picture(int index) const {
  return (index >= 0 && index < 10) ? pictures_[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace zub
