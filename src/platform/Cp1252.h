#pragma once
// Windows-1252 text: the one-byte code page of every file the game reads and writes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zub::cp1252 {

// Unicode code point of each byte (the five undefined bytes map to the C1 control of the same value).
extern const std::array<char32_t, 256> kCodePoint;
// Position of each byte when all 256 are ordered by code point; comparing ranks orders text by code point.
extern const std::array<std::uint8_t, 256> kRank;
// Lower-case form of each byte: A-Z, the Latin-1 capitals and the capitals among 0x8A to 0x9F.
extern const std::array<std::uint8_t, 256> kLower;

inline char toLower(char c) { return static_cast<char>(kLower[static_cast<std::uint8_t>(c)]); }
void lowerInPlace(char* text, std::size_t length);
std::string lower(std::string_view text);

// Orders two byte strings by code point; a proper prefix sorts first. Negative, zero or positive.
int compare(std::string_view a, std::string_view b);

// For tests and tools. Windows and message boxes get game text only through the Qt layer's
// fromCp1252, so no text reaches the desktop converted twice or not at all.
std::string toUtf8(std::string_view text);
// Encodes code points; false when one of them has no byte (the output then holds a stand-in byte).
bool fromCodePoints(const char32_t* text, std::size_t length, std::string& out);
// Text the desktop names in UTF-8 (file paths), made game text; see fromCodePoints for the rest.
std::string fromUtf8Lossy(std::string_view utf8);

}  // namespace zub::cp1252
