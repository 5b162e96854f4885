#pragma once
// The head of one HTTP reply, gathered line by line as it arrives, and the game's rules on it:
// whether its body is the file asked for, a redirect to follow, or something to refuse before a
// byte of the body is kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zub {

struct HeadVerdict {
  enum class Kind { Take, Follow, Refuse };
  Kind kind = Kind::Refuse;
  std::string location;  // Follow: the Location as sent, perhaps relative
  std::string why;       // Refuse: for diagnostics
};

class ReplyHead {
 public:
  // Takes the next line of the head, its line end included. An informational (1xx) reply is
  // passed over: its head is forgotten at its blank line and the next one is gathered.
  void addLine(std::string_view line);
  // True once the blank line after a final (not 1xx) reply's fields has come.
  bool complete() const { return complete_; }

  // The rules, on a complete head: a success status (206 is no whole file), no content coding, at
  // most the chunked transfer coding, a body whose end is marked (by chunks, by one length, or by
  // HTTP/2 framing) and not longer than maxBytes. A redirect status with a Location is followed.
  HeadVerdict judge(std::int64_t maxBytes) const;

 private:
  // All values of a field, each list split at its commas, blanks trimmed.
  std::vector<std::string> listValues(std::string_view name) const;

  bool complete_ = false;
  int status_ = 0;
  int majorVersion_ = 0;
  bool badStatusLine_ = false;
  std::vector<std::pair<std::string, std::string>> fields_;  // names lower-cased
};

}  // namespace zub
