#pragma once
// HTTP/2 for the test server, made by hand: frames, a header block in HPACK without Huffman coding
// (an answer's fields only: the server never decodes the client's), and one connection's session,
// which keeps to the flow-control windows the client grants and answers its SETTINGS and PINGs.
// The frame makers are public so that a test can also write a reply no well-behaved server sends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/TestConnection.h"

namespace zub::test::h2 {

enum Type : std::uint8_t {
  kData = 0,
  kHeaders = 1,
  kRstStream = 3,
  kSettings = 4,
  kPing = 6,
  kGoAway = 7,
  kWindowUpdate = 8,
  kContinuation = 9
};
enum Flag : std::uint8_t { kEndStream = 0x1, kAck = 0x1, kEndHeaders = 0x4 };
enum Error : std::uint32_t { kNoError = 0 };
inline constexpr std::string_view kPreface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
// The largest frame payload a peer must accept; the server sends none larger.
inline constexpr std::size_t kMaxFrame = 16384;

using Fields = std::vector<std::pair<std::string, std::string>>;

inline std::string bigEndian(std::uint64_t value, int bytes) {
  std::string out;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
  return out;
}

inline std::string frame(std::uint8_t type, std::uint8_t flags, std::uint32_t stream, std::string_view payload = {}) {
  return bigEndian(payload.size(), 3) + static_cast<char>(type) + static_cast<char>(flags) +
         bigEndian(stream & 0x7fffffff, 4) + std::string(payload);
}
inline std::string settings() { return frame(kSettings, 0, 0); }
inline std::string rstStream(std::uint32_t stream, std::uint32_t error = kNoError) {
  return frame(kRstStream, 0, stream, bigEndian(error, 4));
}
inline std::string goAway(std::uint32_t lastStream, std::uint32_t error = kNoError) {
  return frame(kGoAway, 0, 0, bigEndian(lastStream, 4) + bigEndian(error, 4));
}

// HPACK's integer with an n-bit prefix, the bits above it in the first byte given by `first`.
inline std::string hpackInteger(std::size_t value, int prefixBits, std::uint8_t first) {
  const std::size_t limit = (std::size_t{1} << prefixBits) - 1;
  if (value < limit) return std::string(1, static_cast<char>(first | value));
  std::string out(1, static_cast<char>(first | limit));
  for (value -= limit; value >= 128; value /= 128) out += static_cast<char>(0x80 | (value % 128));
  return out + static_cast<char>(value);
}
inline std::string hpackString(std::string_view text) { return hpackInteger(text.size(), 7, 0) + std::string(text); }

// Fields (lower-case names) as literals, none of them added to the client's table, naming by the
// static table the names it has for them: a trailer's block, or the rest of a head's.
inline std::string fieldBlock(const Fields& fields) {
  std::string block;
  static const std::pair<std::string_view, int> kStaticNames[] = {
      {"content-encoding", 26}, {"content-length", 28}, {"content-type", 31}, {"location", 46}};
  for (const auto& [name, value] : fields) {
    int index = 0;
    for (const auto& [known, at] : kStaticNames)
      if (name == known) index = at;
    block += index ? hpackInteger(index, 4, 0) : hpackInteger(0, 4, 0) + hpackString(name);
    block += hpackString(value);
  }
  return block;
}

// The fields of an answer's head: ":status", then `fields`.
inline std::string headerBlock(int status, const Fields& fields) {
  return (status == 200 ? std::string(1, '\x88') : hpackInteger(8, 4, 0) + hpackString(std::to_string(status))) +
         fieldBlock(fields);
}

// The server's side of one HTTP/2 connection.
class Session {
 public:
  explicit Session(TestConnection& connection) : connection_(connection) {}

  // Sends the server's SETTINGS and reads the client's preface; false when it is not HTTP/2's.
  bool start() {
    if (!connection_.sendAll(settings())) return false;
    while (in_.size() < kPreface.size())
      if (!readMore()) return false;
    if (std::string_view(in_).substr(0, kPreface.size()) != kPreface) return false;
    in_.erase(0, kPreface.size());
    return true;
  }

  // Reads frames until the client has sent a whole head that opens a stream; its number, or 0
  // once the client has gone or the server stops.
  std::uint32_t nextStream() {
    while (opened_.empty())
      if (!readFrame()) return 0;
    const std::uint32_t stream = opened_.front();
    opened_.pop_front();
    current_ = stream;
    streamWindow_ = initialWindow_;
    streamReset_ = false;
    return stream;
  }

  bool sendHeaders(std::uint32_t stream, const std::string& block, bool endStream) {
    return connection_.sendAll(frame(kHeaders, kEndHeaders | (endStream ? kEndStream : 0), stream, block));
  }

  // DATA frames, none over the largest frame size nor over what the windows allow: while they are
  // shut it waits for the client to open them. False when the client has reset the stream or gone.
  bool sendData(std::uint32_t stream, std::string_view bytes) {
    while (!bytes.empty()) {
      while (!streamReset_ && std::min(connectionWindow_, streamWindow_) <= 0)
        if (!readFrame()) return false;
      if (streamReset_) return false;
      const std::size_t n = std::min<std::size_t>(
          {bytes.size(), kMaxFrame, static_cast<std::size_t>(std::min(connectionWindow_, streamWindow_))});
      if (!connection_.sendAll(frame(kData, 0, stream, bytes.substr(0, n)))) return false;
      connectionWindow_ -= static_cast<std::int64_t>(n);
      streamWindow_ -= static_cast<std::int64_t>(n);
      bytes.remove_prefix(n);
    }
    return true;
  }
  bool endStream(std::uint32_t stream) { return connection_.sendAll(frame(kData, kEndStream, stream)); }
  bool reset(std::uint32_t stream, std::uint32_t error = kNoError) { return connection_.sendAll(rstStream(stream, error)); }
  // Refuses every stream after lastStream: the client opens a new connection for those.
  bool close(std::uint32_t lastStream) { return connection_.sendAll(goAway(lastStream)); }

  // Keeps answering the client's frames, and nothing more, until it goes or the server stops.
  void idle() {
    while (readFrame()) {
    }
  }

 private:
  bool readMore() {
    char chunk[16384];
    const std::size_t n = connection_.receive(chunk, sizeof chunk);
    in_.append(chunk, n);
    return n > 0;
  }

  // Reads one frame and acts on it; false once the client has gone, sent GOAWAY, or broken the
  // frame size the server allows.
  bool readFrame() {
    while (in_.size() < 9)
      if (!readMore()) return false;
    const std::size_t length = number(0, 3);
    if (length > kMaxFrame) return false;
    while (in_.size() < 9 + length)
      if (!readMore()) return false;
    const auto type = static_cast<std::uint8_t>(in_[3]);
    const auto flags = static_cast<std::uint8_t>(in_[4]);
    const auto stream = static_cast<std::uint32_t>(number(5, 4) & 0x7fffffff);
    const std::string payload = in_.substr(9, length);
    in_.erase(0, 9 + length);
    return handle(type, flags, stream, payload);
  }

  bool handle(std::uint8_t type, std::uint8_t flags, std::uint32_t stream, const std::string& payload) {
    switch (type) {
      case kSettings:
        if (flags & kAck) return true;
        for (std::size_t at = 0; at + 6 <= payload.size(); at += 6) {
          if (number(payload, at, 2) != 4) continue;  // SETTINGS_INITIAL_WINDOW_SIZE
          const auto window = static_cast<std::int64_t>(number(payload, at + 2, 4));
          streamWindow_ += window - initialWindow_;
          initialWindow_ = window;
        }
        return connection_.sendAll(frame(kSettings, kAck, 0));
      case kWindowUpdate: {
        const auto increment = payload.size() == 4 ? static_cast<std::int64_t>(number(payload, 0, 4) & 0x7fffffff) : 0;
        if (stream == 0) connectionWindow_ += increment;
        else if (stream == current_) streamWindow_ += increment;
        return true;
      }
      case kPing:
        return (flags & kAck) || connection_.sendAll(frame(kPing, kAck, 0, payload));
      case kHeaders:
        if (flags & kEndHeaders) opened_.push_back(stream);
        else continuing_ = stream;
        return true;
      case kContinuation:
        if ((flags & kEndHeaders) && stream == continuing_) opened_.push_back(stream);
        return true;
      case kRstStream:
        if (stream == current_) streamReset_ = true;
        return true;
      case kGoAway:
        return false;
      default:  // DATA, PRIORITY and the rest change nothing here
        return true;
    }
  }

  std::uint64_t number(std::size_t at, int bytes) const { return number(in_, at, bytes); }
  static std::uint64_t number(const std::string& from, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int k = 0; k < bytes; ++k) value = value << 8 | static_cast<unsigned char>(from[at + k]);
    return value;
  }

  TestConnection& connection_;
  std::string in_;
  std::deque<std::uint32_t> opened_;
  std::uint32_t continuing_ = 0;
  std::uint32_t current_ = 0;
  bool streamReset_ = false;
  std::int64_t initialWindow_ = 65535;
  std::int64_t connectionWindow_ = 65535;
  std::int64_t streamWindow_ = 65535;
};

}  // namespace zub::test::h2
