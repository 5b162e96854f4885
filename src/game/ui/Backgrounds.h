#pragma once
#include <QSvgRenderer>
#include <array>
#include <memory>

namespace zub {

// The ten background pictures; picture 0 is "Grey Bricks!", 1 to 9 "Butterfly" to "Purple Flower".
class Backgrounds {
 public:
  Backgrounds();
  // Null for an index outside 0 to 9 or a picture that could not be read.
  QSvgRenderer* picture(int index) const;

 private:
  std::array<std::unique_ptr<QSvgRenderer>, 10> pictures_;
};

}  // namespace zub
