#pragma once
// A player's name holding every letter beyond ASCII of the ten letter tables (ß ö ü ä é ó ú á í ñ
// û ô î ç ê ï â è å ý þ ð æ), a capital, ø, and three characters that only Windows-1252 has among
// its bytes 0x80 to 0x9F (Š œ €): as the game keeps it, and as the desktop must show it.
namespace zub::test {

inline constexpr const char* kAccentedName =
    "\xC5sa \xDF\xF6\xFC\xE4\xE9\xF3\xFA\xE1\xED\xF1\xFB\xF4\xEE\xE7\xEA\xEF\xE2\xE8\xE5\xFD\xFE\xF0\xE6\xF8\x8A\x9C\x80";
inline constexpr const char* kAccentedNameUtf8 = "Åsa ßöüäéóúáíñûôîçêïâèåýþðæøŠœ€";

}  // namespace zub::test
