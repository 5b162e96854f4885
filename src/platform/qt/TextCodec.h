#pragma once
// Text crosses between widgets (Unicode) and the game (Windows-1252 bytes) only here.
#include <QString>
#include <string>
#include <string_view>

namespace zub {

QString fromCp1252(std::string_view text);
// A character Windows-1252 cannot hold becomes a byte no word contains.
std::string toCp1252(const QString& text);

}  // namespace zub
