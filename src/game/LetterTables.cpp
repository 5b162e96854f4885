/*
 * Keeps one tile-letter string per language, rarest first, with rare and middle counts that cut it
 * into three classes: English's 26 bytes are 7 rare, 7 middle and 12 common. letterTableOf picks
 * the table by language index.
 */
#include "game/LetterTables.h"

#include <array>

namespace zub {
namespace {

// Rare | middle | common, as Windows-1252 bytes.
constexpr std::array<LetterTable, 10> kTables = {{
    {"jqxwkzv" "fybhgcp" "udmlotnrsaie", 7, 7},                                       // English
    {"qxj\xDF\xF6y\xFC\xE4" "vwzpfkm" "bdocguhlatirsne", 8, 7},                        // German
    {"v-p'\xE9\xF3\xFA" "fb\xE1m\xEDgd" "oluctrehsnia", 7, 7},                         // Gaelic
    {"k\xFC\xFAyx\xE9\xF1\xE1" "q\xEDjzh\xF3" "f" "gvbpmudlctnoisrea", 8, 7},            // Spanish
    {"\xFB\xF4w\xEE\xE7\xEA\xEF\xE2" "kzjx\xE8yqv" "fhbgdpm\xE9" "culontrsaie", 8, 8},  // French
    {"qxwzcbf" "g\xF6" "djyhp" "vrm\xE4oluknestia", 7, 7},                            // Finnish
    {"wz\xE9xcjy\xE5" "h\xF6" "b\xE4upf" "vmokdgltiansre", 8, 7},                     // Swedish
    {"wkzjyqx" "hfgvbdp" "lmnocturseai", 7, 7},                                    // Latin
    {"x\xFD\xF3\xFE\xFA\xED\xF0\xE9" "pybhwum\xE6" "f\xE1stocdilrgaen", 8, 8},        // Old English
    {"cvrjfd" "bgzpyh" "lotwmenkuia", 6, 6},                                          // Swahili
}};

}  // namespace

const LetterTable& letterTableOf(std::int16_t langIndex) {
  // The range check comes before indexing: index 12 or -1 both return kTables[0] rather than
  // reading past the array.
  return kTables[(langIndex >= 0 && langIndex <= 9) ? static_cast<std::size_t>(langIndex) : 0];
}

}  // namespace zub
