// Loading the English dictionary and looking words up, each beside a plain-library baseline;
// the start-up load as the game runs it beside the plain load; and lists crafted against the load
// (a quicksort killer whose words share one hash value) beside plain lists of the same size.
// The dictionary is build/eng_dict.txt (made by scripts/play.sh), or the file named by ZUB_DICT.
// Without it the other lists still run, at the English list's size of 246,740 words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "dictionary/DictionaryReader.h"
#include "dictionary/WordHash.h"
#include "game/Brel.h"
#include "game/Random.h"
#include "platform/RandomSource.h"
#include "platform/qt/QtHost.h"
#include "support/CraftedWordList.h"
#include "support/TempFolder.h"

namespace {

std::string dictionaryPath() {
  const char* env = std::getenv("ZUB_DICT");
  return env ? env : ZUB_DEFAULT_DICT;
}

bool haveDictionary(benchmark::State& state) {
  if (zub::fileExists(dictionaryPath())) return true;
  state.SkipWithError(("no dictionary at " + dictionaryPath()).c_str());
  return false;
}

enum class List { English, SortedRandom, ShuffledRandom, Crafted };

// The lists beside the English one, written once per run into a temporary folder. Making the
// crafted list plays the plain quicksort against it once: about 15 s at full size.
class OtherLists {
 public:
  OtherLists() {
    std::size_t size = 246740;
    if (zub::fileExists(dictionaryPath())) {
      zub::WordList english;
      zub::ReadWordFile(dictionaryPath(), 3, english, [] {});
      size = english.size();
    }
    std::vector<std::string> random = zub::test::RandomWordList(size, 1);
    folder_.write("shuffled.txt", zub::test::DictionaryText(random));
    std::sort(random.begin(), random.end());  // a to z only: byte order is code-point order
    folder_.write("sorted.txt", zub::test::DictionaryText(random));
    folder_.write("crafted.txt", zub::test::DictionaryText(zub::test::CraftedWordList(size)));
  }
  std::filesystem::path path(List list) const {
    switch (list) {
      case List::SortedRandom: return folder_ / "sorted.txt";
      case List::ShuffledRandom: return folder_ / "shuffled.txt";
      case List::Crafted: return folder_ / "crafted.txt";
      case List::English: break;
    }
    return dictionaryPath();
  }

 private:
  zub::test::TempFolder folder_;
};

std::filesystem::path listPath(List list) {
  static const OtherLists others;
  return others.path(list);
}

bool haveList(benchmark::State& state, List list) { return list != List::English || haveDictionary(state); }

void BM_LoadDezez(benchmark::State& state, List list) {
  if (!haveList(state, list)) return;
  const auto path = listPath(list);
  for (auto _ : state) {
    zub::WordList words;
    zub::mdlArray::WordHashTable table;
    zub::LoadWordFile(path, 3, words, table);
    benchmark::DoNotOptimize(table.size());
    state.counters["words"] = static_cast<double>(words.size());
  }
}
BENCHMARK_CAPTURE(BM_LoadDezez, english, List::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDezez, sorted_random, List::SortedRandom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDezez, shuffled_random, List::ShuffledRandom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDezez, crafted, List::Crafted)->Unit(benchmark::kMillisecond);

// The start-up load as the game runs it: the desktop host's clocks and event passes, the title
// frames drawn into the start-up window's model. No window is shown (no view is registered).
void BM_StartupLoadDezez(benchmark::State& state, List list) {
  if (!haveList(state, list)) return;
  const zub::test::TempFolder folder;  // a program folder whose eng_dict.txt is the list
  std::filesystem::create_symlink(std::filesystem::absolute(listPath(list)), folder / "eng_dict.txt");
  zub::QtHost host;
  zub::ClockSeededRandom source;
  zub::Randomizer random{source};
  std::optional<zub::Brel> brel;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    brel.emplace(host, random, folder.path());
    brel->frmSplash.changed = [&frames] { ++frames; };
    state.ResumeTiming();
    brel->LoadDezez(true);
    benchmark::DoNotOptimize(brel->WordHash.size());
  }
  state.counters["words"] = static_cast<double>(brel ? brel->Dezez.size() : 0);
  state.counters["splash updates"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_StartupLoadDezez, english, List::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLoadDezez, sorted_random, List::SortedRandom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLoadDezez, crafted, List::Crafted)->Unit(benchmark::kMillisecond);

// The obvious way: one std::string per word, std::sort, std::unordered_set.
struct Baseline {
  std::vector<std::string> words;
  std::unordered_set<std::string> set;
};

Baseline loadBaseline(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  Baseline b;
  std::string word;
  auto flush = [&] {
    if (word.size() >= 3) b.words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == ',') flush();
    else word += zub::cp1252::toLower(c);
  }
  flush();
  std::sort(b.words.begin(), b.words.end());
  b.set.insert(b.words.begin(), b.words.end());
  return b;
}

void BM_BaselineLoad(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  for (auto _ : state) {
    Baseline b = loadBaseline(dictionaryPath());
    benchmark::DoNotOptimize(b.set.size());
  }
}
BENCHMARK(BM_BaselineLoad)->Unit(benchmark::kMillisecond);

// Every 50th word, and as many words that are not there (a letter changed or added).
std::vector<std::string> queries(const zub::WordList& words) {
  std::vector<std::string> q;
  for (std::size_t i = 0; i < words.size(); i += 50) {
    std::string w(words[i]);
    q.push_back(w);
    q.push_back(w + "qz");
  }
  return q;
}

struct Loaded {
  zub::WordList words;
  zub::mdlArray::WordHashTable table;
  std::vector<std::string> queries;
  explicit Loaded(const std::filesystem::path& path) {
    zub::LoadWordFile(path, 3, words, table);
    queries = ::queries(words);
  }
};

void BM_FindWord(benchmark::State& state, List list) {
  if (!haveList(state, list)) return;
  Loaded loaded(listPath(list));
  auto& [words, table, q] = loaded;
  std::int64_t found = 0;
  for (auto _ : state)
    for (const auto& w : q) found += zub::mdlArray::FindWord(words, table, w) >= 0;
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(q.size()));
}
BENCHMARK_CAPTURE(BM_FindWord, english, List::English);
BENCHMARK_CAPTURE(BM_FindWord, sorted_random, List::SortedRandom);
BENCHMARK_CAPTURE(BM_FindWord, crafted, List::Crafted);

void BM_BaselineFind(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  const auto q = Loaded(dictionaryPath()).queries;
  const Baseline b = loadBaseline(dictionaryPath());
  std::int64_t found = 0;
  for (auto _ : state)
    for (const auto& w : q) found += b.set.count(w);
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(q.size()));
}
BENCHMARK(BM_BaselineFind);

}  // namespace
