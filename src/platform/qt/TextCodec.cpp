/*
 * Converts text between the game's Windows-1252 bytes and Qt strings; decoding maps each byte
 * through the cp1252 table to one UTF-16 unit, so the result is exactly as long as the input.
 */
#include "platform/qt/TextCodec.h"

#include "platform/Cp1252.h"

namespace zub {

QString fromCp1252(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out += QChar(static_cast<char16_t>(cp1252::kCodePoint[static_cast<unsigned char>(c)]));
  return out;
}

std::string toCp1252(const QString& text) {
  const std::u32string cps = text.toStdU32String();
  std::string out;
  cp1252::fromCodePoints(cps.data(), cps.size(), out);
  return out;
}

}  // namespace zub
