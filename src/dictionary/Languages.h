#pragma once
// The ten dictionary languages: window caption, word file and shortest word.
#include <array>
#include <cstdint>
#include <string>

namespace zub {

struct Language {
  const char* name;
  const char* caption;  // of the main window
  const char* file;     // in the program's folder
  std::int16_t minWordLen;
};

inline constexpr std::array<Language, 10> kLanguages = {{
    {"English", "Zub!Dezez", "eng_dict.txt", 3},
    {"German", "Zub!Worten", "ger_dict.txt", 3},
    {"Gaelic", "Zub!Focklyn", "gael_dict.txt", 3},
    {"Spanish", "Zub!Palabras", "esp_dict.txt", 3},
    {"French", "Zub!Mots", "fre_dict.txt", 3},
    {"Finnish", "Zub!Sanat", "fin_dict.txt", 3},
    {"Swedish", "Zub!Ordalag", "swe_dict.txt", 3},
    {"Latin", "Zub!Verbum", "lat_dict.txt", 3},
    {"Old English", "Zub!Giedd", "oe_dict.txt", 2},
    {"Swahili", "Zub!Neno", "swa_dict.txt", 3},
}};

// Any number outside 0 to 9 is English.
inline const Language& languageOf(std::int16_t langIndex) {
  return kLanguages[(langIndex >= 0 && langIndex <= 9) ? static_cast<std::size_t>(langIndex) : 0];
}

inline std::string DictFileName(std::int16_t langIndex) { return languageOf(langIndex).file; }

inline constexpr std::int16_t kMaxWordLen = 35;

}  // namespace zub
