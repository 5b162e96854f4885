#pragma once
// The head of one HTTP reply as libcurl parsed it (its status, its protocol, its fields), and the
// game's rules on it: whether its body is the file asked for, a redirect to follow, or something
// to refuse before a byte of the body is kept. The rules read no raw line: what libcurl took from
// the wire is what they judge, so the two can never read one reply two ways.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zub {

enum class HttpProtocol { Http10, Http11, Http2, Http3, Unknown };

struct HeadVerdict {
  enum class Kind { Take, Follow, Refuse };
  Kind kind = Kind::Refuse;
  // Take: the body's length as the head gave it, which is exactly what must arrive; -1 where
  // HTTP/1.1 chunks mark the body's end instead.
  std::int64_t length = -1;
  std::string location;  // Follow: the Location as sent, perhaps relative
  std::string why;       // Refuse: for diagnostics
};

struct ReplyHead {
  int status = 0;
  HttpProtocol protocol = HttpProtocol::Unknown;
  // Every field of the reply, in order, each name as the server spelt it.
  std::vector<std::pair<std::string, std::string>> fields;

  // The rules: a success status (206 is no whole file), no content coding, a body whose end is
  // marked for certain (one length, or chunks on HTTP/1.1) and not longer than maxBytes. A move
  // (301, 302, 303, 307, 308) with one Location is followed.
  HeadVerdict judge(std::int64_t maxBytes) const;

 private:
  // All values of a field, each list split at its commas, blanks trimmed.
  std::vector<std::string> listValues(std::string_view name) const;
};

}  // namespace zub
