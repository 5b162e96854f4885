#pragma once
// Positions and sizes are kept in twips; 15 twips are one pixel at 96 dpi.
namespace zub {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel; halves away from zero keep tiles that meet in twips meeting on screen.
constexpr int twipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

}  // namespace zub
