#pragma once
// A body sink that takes every byte and keeps none, for transfers whose outcome alone matters.
#include <cstdint>
#include <string_view>

#include "download/HttpClient.h"

namespace zub::test {

class DiscardSink : public BodySink {
 public:
  std::int64_t maxBytes() const override { return std::int64_t{1} << 20; }
  bool append(std::string_view) override { return true; }
};

}  // namespace zub::test
