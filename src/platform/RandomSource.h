#pragma once
// The pseudo-random generator behind every random draw of the game: draws in [0, 1).
#include <cstdint>
#include <random>

namespace zub {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // One draw for a pick among `range` whole numbers, which the caller scales to 0 to range - 1.
  virtual float next(std::int16_t range) = 0;
  virtual void seed(double seconds) = 0;
};

class ClockSeededRandom final : public RandomSource {
 public:
  float next(std::int16_t /*range*/) override {
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);  // 24 bits: exactly below 1
  }
  // Mixes the time into the state instead of restarting from it, so two seeds within one clock
  // tick never replay earlier draws.
  void seed(double seconds) override {
    const auto ms = static_cast<std::uint64_t>(seconds * 1000.0);
    const std::uint32_t a = engine_(), b = engine_();
    std::seed_seq mix{a, b, static_cast<std::uint32_t>(ms), static_cast<std::uint32_t>(ms >> 32)};
    engine_.seed(mix);
  }

 private:
  std::mt19937 engine_{5489u};
};

}  // namespace zub
