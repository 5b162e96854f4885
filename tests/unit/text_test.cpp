/*
 * Checks the Windows-1252 text helpers, the comma-and-line field reader and the leading-number
 * parser against tables of inputs and expected results. Each table is walked in a loop whose
 * failure message carries the input, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/FieldReader.h"
#include "platform/LeadingNumber.h"

namespace zub {
namespace {

TEST(Cp1252, LowerCasesEveryCapital) {
  EXPECT_EQ(cp1252::lower("ABC xyz"), "abc xyz");
  // Both sides go through fromUtf8Lossy, so single-byte strings are compared, and capitals outside
  // the Latin-1 block are covered too.
  EXPECT_EQ(cp1252::lower(cp1252::fromUtf8Lossy("ÀÉÖÞŠŒŽŸ")), cp1252::fromUtf8Lossy("àéöþšœžÿ"));
  EXPECT_EQ(cp1252::lower("\xD7\xDF"), "\xD7\xDF");  // × and ß have no other case
}

TEST(Cp1252, ComparesByCodePoint) {
  // Order follows Unicode code points rather than byte values: 'z' sorts below é, and a shorter
  // prefix sorts first.
  EXPECT_LT(cp1252::compare("zebra", "\xE9t\xE9"), 0);
  EXPECT_LT(cp1252::compare("ab", "abc"), 0);
  EXPECT_EQ(cp1252::compare("abc", "abc"), 0);
  EXPECT_GT(cp1252::compare("\x80", "\xFF"), 0);  // € is U+20AC
}

TEST(Cp1252, CrossesToAndFromUnicode) {
  const std::string text = cp1252::fromUtf8Lossy("þæð€ñ");
  EXPECT_EQ(text, "\xFE\xE6\xF0\x80\xF1");
  EXPECT_EQ(cp1252::toUtf8(text), "þæð€ñ");
  std::string out;
  const char32_t tricky[] = {U'a', U'\u0144', U'b'};  // ń has no byte
  // A code point with no Windows-1252 byte makes the result false, yet each of the three code
  // points still yields one non-zero byte in out.
  EXPECT_FALSE(cp1252::fromCodePoints(tricky, 3, out));
  EXPECT_EQ(out.size(), 3u);
  EXPECT_NE(out[1], '\0');
}

// Bytes that are not UTF-8 (a folder named in another code page) cost one stand-in each and
// leave the letters after them alone.
TEST(Cp1252, BrokenUtf8LosesOnlyItsOwnBytes) {
  struct Case {
    std::string utf8, want;
  };
  // Each malformed sequence becomes a single 0x1A byte, while the valid two- and three-byte
  // sequences map to their one Windows-1252 byte.
  const std::vector<Case> cases = {
      {"Sp\xC3\xA9le", "Sp\xE9le"},
      {"Sp\xE9le", "Sp\x1Ale"},          // Latin-1 é: a lead byte without its followers
      {"a\xC3", "a\x1A"},                // cut short at the end
      {"\xA9x", "\x1Ax"},                // a follower without its lead
      {"\xE2\x82\xAC!", "\x80!"},         // €
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252::fromUtf8Lossy(c.utf8), c.want) << c.utf8;
}

// Gathers every field FieldReader::next yields until it returns false, copying each view into an
// owned string.
std::vector<std::string> fields(std::string_view text) {
  FieldReader reader(text);
  std::vector<std::string> out;
  std::string_view f;
  while (reader.next(f)) out.emplace_back(f);
  return out;
}

TEST(FieldReader, SplitsEntries) {
  struct Case {
    std::string text;
    std::vector<std::string> want;
  };
  // Unquoted fields lose surrounding blanks, text after a closing quote up to the comma is
  // dropped, an unfinished quote runs to the end, a blank line gives one empty field, a lone CR or
  // LF ends an entry, and empty text gives no fields.
  const std::vector<Case> cases = {
      {"cat,dog\r\n", {"cat", "dog"}},
      {"   cat\r\n\tdog\r\n", {"cat", "dog"}},
      {"cat  \r\n", {"cat"}},
      {"\"a,b\",c\r\n", {"a,b", "c"}},
      {"\"quoted\" tail,next\r\n", {"quoted", "next"}},
      {"\"unterminated", {"unterminated"}},
      {"cat\r\n\r\ndog", {"cat", "", "dog"}},
      {"cat\ndog\rbird", {"cat", "dog", "bird"}},
      {"a,,b", {"a", "", "b"}},
      {"", {}},
      {"last", {"last"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fields(c.text), c.want) << c.text;
}

TEST(LeadingNumber, TakesTheNumberAtTheStart) {
  struct Case {
    std::string text;
    std::optional<short> want;
  };
  // Fractions are floored, so -0.5 gives -1; no exponent is read; text with no digits gives 0;
  // anything outside -32768 to 32767, however long, gives nullopt.
  const std::vector<Case> cases = {
      {"12", 12}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-3", -3}, {"+4", 4},
      {"2.7", 2}, {"-0.5", -1}, {".5", 0}, {"32767", 32767}, {"-32768", -32768},
      {"32768", std::nullopt}, {"99999", std::nullopt}, {"-", 0}, {"1e5", 1},
      {std::string(400, '9'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingInt16(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace zub
