// Writes a crafted dictionary file to standard output: a quicksort killer for the word-list sort
// whose words all share one hash value.  Usage: crafted_word_list [words]  (default 246740)
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/CraftedWordList.h"

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 246740;
  if (n < 1 || n > 26L * 26 * 26 * 26) {
    std::cerr << "words: 1 to " << 26L * 26 * 26 * 26 << "\n";
    return 2;
  }
  std::cout << zub::test::DictionaryText(zub::test::CraftedWordList(static_cast<std::size_t>(n)));
  return std::cout ? 0 : 1;
}
