/*
 * Table-driven checks of ReplyHead::judge, which turns a reply's status, protocol and header
 * fields into a verdict. Take carries the body length, Follow the location to move to, and Refuse
 * a reason. Cases are grouped by rule, each beside the nearest case that passes and the nearest
 * that fails, and all are judged against the same cap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "download/ReplyHead.h"

namespace zub {
namespace {

using Kind = HeadVerdict::Kind;
using Fields = std::vector<std::pair<std::string, std::string>>;
using P = HttpProtocol;

// Largest body length taken: 1000 is taken and 1001 refused.
constexpr std::int64_t kCap = 1000;

// One reply head, the verdict it must get, and the fields that verdict is checked on.
struct Case {
  const char* what;
  int status;
  P protocol;
  Fields fields;
  Kind kind;
  // Left at -1 for a chunked Take, where no length is known, and the test expects -1 back.
  std::int64_t length = -1;  // Take: the length the body must have
  const char* location = "";  // Follow
};

// Each rule beside its neighbours: what just passes it and what just fails it.
const Case kCases[] = {
    // The body's end must be marked for certain: one length, or chunks on HTTP/1.1.
    {"a length", 200, P::Http11, {{"Content-Length", "46"}}, Kind::Take, 46},
    {"a length on HTTP/2", 200, P::Http2, {{"content-length", "46"}}, Kind::Take, 46},
    {"a length on HTTP/1.0", 200, P::Http10, {{"Content-Length", "46"}}, Kind::Take, 46},
    {"a length of 0", 200, P::Http11, {{"Content-Length", "0"}}, Kind::Take, 0},
    {"a length in other case", 200, P::Http11, {{"CONTENT-length", "46"}}, Kind::Take, 46},
    {"no length on HTTP/1.1", 200, P::Http11, {}, Kind::Refuse},
    {"no length on HTTP/1.0", 200, P::Http10, {}, Kind::Refuse},
    {"no length on HTTP/2", 200, P::Http2, {}, Kind::Refuse},
    {"no length on HTTP/3", 200, P::Http3, {}, Kind::Refuse},
    {"chunked on HTTP/1.1", 200, P::Http11, {{"Transfer-Encoding", "chunked"}}, Kind::Take},
    {"chunked in other case", 200, P::Http11, {{"transfer-encoding", "Chunked"}}, Kind::Take},
    {"chunked beside a huge length", 200, P::Http11,
     {{"Content-Length", "99999999999"}, {"Transfer-Encoding", "chunked"}}, Kind::Take},
    {"chunked on HTTP/1.0", 200, P::Http10, {{"Transfer-Encoding", "chunked"}}, Kind::Refuse},
    {"chunked on HTTP/2", 200, P::Http2, {{"Transfer-Encoding", "chunked"}}, Kind::Refuse},
    {"chunked on an unknown protocol", 200, P::Unknown, {{"Transfer-Encoding", "chunked"}}, Kind::Refuse},
    {"gzip, then chunked", 200, P::Http11, {{"Transfer-Encoding", "gzip, chunked"}}, Kind::Refuse},
    {"chunked twice", 200, P::Http11, {{"Transfer-Encoding", "chunked"}, {"Transfer-Encoding", "chunked"}},
     Kind::Refuse},
    {"an empty transfer coding", 200, P::Http11, {{"Transfer-Encoding", ""}, {"Content-Length", "4"}}, Kind::Refuse},
    // One length that is a number.
    {"two equal lengths", 200, P::Http11, {{"Content-Length", "46"}, {"Content-Length", "46"}}, Kind::Take, 46},
    {"a list of equal lengths", 200, P::Http11, {{"Content-Length", "46, 46"}}, Kind::Take, 46},
    {"two different lengths", 200, P::Http11, {{"Content-Length", "10"}, {"Content-Length", "20"}}, Kind::Refuse},
    {"a list of different lengths", 200, P::Http11, {{"Content-Length", "10, 20"}}, Kind::Refuse},
    {"a length -1", 200, P::Http11, {{"Content-Length", "-1"}}, Kind::Refuse},
    {"a length +5", 200, P::Http11, {{"Content-Length", "+5"}}, Kind::Refuse},
    {"a length with a word", 200, P::Http11, {{"Content-Length", "10 bytes"}}, Kind::Refuse},
    {"an empty length", 200, P::Http11, {{"Content-Length", ""}}, Kind::Refuse},
    {"a length of 19 digits", 200, P::Http11, {{"Content-Length", "1000000000000000000"}}, Kind::Refuse},
    {"a length at the cap", 200, P::Http11, {{"Content-Length", "1000"}}, Kind::Take, 1000},
    {"a length past the cap", 200, P::Http11, {{"Content-Length", "1001"}}, Kind::Refuse},
    // A field name is a token.
    {"a blank before the colon", 200, P::Http11, {{"Content-Length ", "46"}}, Kind::Refuse},
    {"a blank inside a name", 200, P::Http11, {{"Content Length", "46"}, {"Content-Length", "46"}}, Kind::Refuse},
    {"an empty name", 200, P::Http11, {{"", "x"}, {"Content-Length", "46"}}, Kind::Refuse},
    {"an unknown but sound name", 200, P::Http11, {{"X-Cache_Hit!", "1"}, {"Content-Length", "46"}}, Kind::Take, 46},
    // The body as the server holds it.
    {"identity content coding", 200, P::Http11, {{"Content-Encoding", "identity"}, {"Content-Length", "46"}},
     Kind::Take, 46},
    {"gzip content coding", 200, P::Http11, {{"Content-Encoding", "gzip"}, {"Content-Length", "46"}}, Kind::Refuse},
    {"gzip after identity", 200, P::Http11, {{"Content-Encoding", "identity, gzip"}, {"Content-Length", "46"}},
     Kind::Refuse},
    {"gzip on HTTP/2", 200, P::Http2, {{"content-encoding", "gzip"}, {"content-length", "46"}}, Kind::Refuse},
    // A success, and a whole file.
    {"201", 201, P::Http11, {{"Content-Length", "46"}}, Kind::Take, 46},
    {"299", 299, P::Http11, {{"Content-Length", "46"}}, Kind::Take, 46},
    {"206", 206, P::Http11, {{"Content-Length", "5"}, {"Content-Range", "bytes 0-4/46"}}, Kind::Refuse},
    {"199", 199, P::Http11, {{"Content-Length", "46"}}, Kind::Refuse},
    {"300", 300, P::Http11, {{"Content-Length", "46"}, {"Location", "/a"}}, Kind::Refuse},
    {"304", 304, P::Http11, {{"Content-Length", "46"}}, Kind::Refuse},
    {"404", 404, P::Http11, {{"Content-Length", "46"}}, Kind::Refuse},
    {"500", 500, P::Http2, {{"content-length", "46"}}, Kind::Refuse},
    {"no status", 0, P::Http11, {{"Content-Length", "46"}}, Kind::Refuse},
    {"a status past 599", 600, P::Http11, {{"Content-Length", "46"}}, Kind::Refuse},
    // Moves with one place to go.
    {"301", 301, P::Http11, {{"Location", "/zub/a.txt"}}, Kind::Follow, -1, "/zub/a.txt"},
    {"302", 302, P::Http11, {{"location", " /zub/a.txt "}}, Kind::Follow, -1, "/zub/a.txt"},
    {"303", 303, P::Http2, {{"location", "/zub/a.txt"}}, Kind::Follow, -1, "/zub/a.txt"},
    {"307", 307, P::Http11, {{"Location", "https://zub.test/a"}}, Kind::Follow, -1, "https://zub.test/a"},
    {"308", 308, P::Http10, {{"Location", "/zub/a.txt"}}, Kind::Follow, -1, "/zub/a.txt"},
    {"302, two equal Locations", 302, P::Http11, {{"Location", "/zub/a.txt"}, {"Location", "/zub/a.txt"}},
     Kind::Follow, -1, "/zub/a.txt"},
    {"302, two different Locations", 302, P::Http11, {{"Location", "/zub/a.txt"}, {"Location", "/zub/b.txt"}},
     Kind::Refuse},
    {"302 without a Location", 302, P::Http11, {{"Content-Length", "46"}}, Kind::Refuse},
    {"302 with an empty Location", 302, P::Http11, {{"Location", ""}, {"Content-Length", "46"}}, Kind::Refuse},
    {"305 use proxy", 305, P::Http11, {{"Location", "/zub/a.txt"}}, Kind::Refuse},
    {"302 with a malformed field", 302, P::Http11, {{"Location", "/zub/a.txt"}, {"Bad Name", "x"}}, Kind::Refuse},
};

// A Refuse must carry a non-empty reason. Take is checked for its length and Follow for its
// location, each only for its own kind.
TEST(ReplyHead, EachRuleAndItsNeighbours) {
  for (const Case& c : kCases) {
    const ReplyHead head{c.status, c.protocol, c.fields};
    const HeadVerdict verdict = head.judge(kCap);
    EXPECT_EQ(verdict.kind, c.kind) << c.what << ": " << verdict.why;
    if (c.kind == Kind::Take) {
      EXPECT_EQ(verdict.length, c.length) << c.what;
    } else if (c.kind == Kind::Follow) {
      EXPECT_EQ(verdict.location, c.location) << c.what;
    } else {
      EXPECT_FALSE(verdict.why.empty()) << c.what;
    }
  }
}

// The refusal names the coding that is refused, not the chunked one beside it.
TEST(ReplyHead, ARefusedTransferCodingIsNamed) {
  // Each case expects the reason to name one coding: gzip before or after chunked, in one field or
  // in two, an unknown coding alone, and chunked when it comes twice.
  const std::pair<Fields, std::string> cases[] = {
      {{{"Transfer-Encoding", "gzip, chunked"}}, "gzip"},
      {{{"Transfer-Encoding", "chunked, gzip"}}, "gzip"},
      {{{"Transfer-Encoding", "gzip"}, {"Transfer-Encoding", "chunked"}}, "gzip"},
      {{{"Transfer-Encoding", "x-pack"}}, "x-pack"},
      {{{"Transfer-Encoding", "chunked, chunked"}}, "chunked"},
  };
  for (const auto& [fields, coding] : cases) {
    // Every case is an HTTP/1.1 200 reply, so only the transfer coding can cause the refusal.
    const HeadVerdict verdict = ReplyHead{200, P::Http11, fields}.judge(kCap);
    EXPECT_EQ(verdict.kind, Kind::Refuse) << fields[0].second;
    EXPECT_EQ(verdict.why, "a body sent with the transfer coding " + coding) << fields[0].second;
  }
}

}  // namespace
}  // namespace zub
