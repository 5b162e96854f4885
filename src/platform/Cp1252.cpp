/*
 * Translates between Windows-1252 bytes and Unicode, and orders and lower-cases bytes through
 * 256-entry tables filled once at startup. toUtf8 looks up each byte's code point and encodes it.
 * fromUtf8Lossy decodes UTF-8 into code points and hands them to fromCodePoints, which maps them
 * back to bytes. compare orders text by the code points, using ranks.
 */
#include "Cp1252.h"

#include <algorithm>
#include <cstring>

namespace zub::cp1252 {
namespace {

// Code points of bytes 0x80 to 0x9F, in byte order; every other byte's code point equals its
// value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char32_t, 256> makeCodePoints() {
  std::array<char32_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) table[b] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : b;
  return table;
}

// A byte's rank is the number of bytes whose code point is smaller. Because the code points are
// distinct, the ranks are 0 to 255 with no repeats. For example, 'A' (0x41) ranks 65, since only
// bytes 0x00 to 0x40 have smaller code points.
constexpr std::array<std::uint8_t, 256> makeRanks(const std::array<char32_t, 256>& cp) {
  std::array<std::uint8_t, 256> rank{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned below = 0;
    for (unsigned o = 0; o < 256; ++o) below += cp[o] < cp[b] ? 1 : 0;
    rank[b] = static_cast<std::uint8_t>(below);
  }
  return rank;
}

constexpr std::array<std::uint8_t, 256> makeLower() {
  std::array<std::uint8_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned l = b;
    // Lower-case letters are 32 above their capitals, both in ASCII and in the Latin-1 range from
    // 0xC0 to 0xDE, where 0xD7 is skipped as it is not a letter.
    if (b >= 'A' && b <= 'Z') l = b + 32;
    else if (b >= 0xC0 && b <= 0xDE && b != 0xD7) l = b + 32;
    else if (b == 0x8A || b == 0x8C || b == 0x8E) l = b + 16;  // Š Œ Ž
    else if (b == 0x9F) l = 0xFF;                                // Ÿ
    table[b] = static_cast<std::uint8_t>(l);
  }
  return table;
}

}  // namespace

const std::array<char32_t, 256> kCodePoint = makeCodePoints();
const std::array<std::uint8_t, 256> kRank = makeRanks(makeCodePoints());
const std::array<std::uint8_t, 256> kLower = makeLower();

void lowerInPlace(char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) text[i] = toLower(text[i]);
}

std::string lower(std::string_view text) {
  std::string out(text);
  lowerInPlace(out.data(), out.size());
  return out;
}

int compare(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  const auto diff = std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin());
  // The first differing byte decides the order by its rank. When there is no difference within the
  // shorter length, the shorter string sorts first: "ab" against "abc" gives -1.
  if (diff.first != a.begin() + static_cast<std::ptrdiff_t>(n))
    return int(kRank[static_cast<std::uint8_t>(*diff.first)]) - int(kRank[static_cast<std::uint8_t>(*diff.second)]);
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string toUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    const char32_t cp = kCodePoint[static_cast<std::uint8_t>(c)];
    // Every table entry is below 0x10000, so one to three bytes always suffice.
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

bool fromCodePoints(const char32_t* text, std::size_t length, std::string& out) {
  bool ok = true;
  out.clear();
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t cp = text[i];
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    // The remaining code points can only be reached through the table's high range, from 0x80 to
    // 0x9F.
    const auto* hit = std::find(kCodePoint.begin() + 0x80, kCodePoint.begin() + 0xA0, cp);
    if (hit != kCodePoint.begin() + 0xA0) {
      out += static_cast<char>(hit - kCodePoint.begin());
    } else {
      out += '\x1A';  // no byte for it: the word cannot match anything
      ok = false;
    }
  }
  return ok;
}

std::string fromUtf8Lossy(std::string_view utf8) {
  std::u32string cps;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    // The number of continuation bytes is read from the lead byte. A stray continuation byte or an
    // invalid lead gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    bool whole = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; whole && k <= extra; ++k) whole = (static_cast<std::uint8_t>(utf8[i + k]) & 0xC0) == 0x80;
    // A broken or cut-off sequence becomes U+FFFD, and the scan moves on by one byte.
    // fromCodePoints then writes it as 0x1A.
    if (!whole) {
      cps += U'\uFFFD';
      ++i;
      continue;
    }
    // The lead byte keeps its low 5, 4 or 3 bits. For example, C3 A9 gives (0x03 << 6) | 0x29,
    // which is 0xE9.
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
    cps += cp;
    i += static_cast<std::size_t>(extra) + 1;
  }
  std::string out;
  fromCodePoints(cps.data(), cps.size(), out);
  return out;
}

}  // namespace zub::cp1252
