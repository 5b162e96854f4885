// Loading the English dictionary and looking words up, each beside a plain-library baseline;
// and the start-up load as the game runs it beside the plain load.
// The dictionary is build/eng_dict.txt (made by scripts/play.sh), or the file named by ZUB_DICT.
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

void BM_LoadDezez(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  for (auto _ : state) {
    zub::WordList words;
    zub::WordHashTable table;
    zub::LoadWordFile(dictionaryPath(), 3, words, table);
    benchmark::DoNotOptimize(table.data());
    state.counters["words"] = static_cast<double>(words.size());
  }
}
BENCHMARK(BM_LoadDezez)->Unit(benchmark::kMillisecond);

// The start-up load as the game runs it: the desktop host's clocks and event passes, the title
// frames drawn into the start-up window's model. No window is shown (no view is registered).
void BM_StartupLoadDezez(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  const zub::test::TempFolder folder;  // a program folder whose eng_dict.txt is the dictionary
  std::filesystem::create_symlink(std::filesystem::absolute(dictionaryPath()), folder / "eng_dict.txt");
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
    benchmark::DoNotOptimize(brel->WordHash.data());
  }
  state.counters["words"] = static_cast<double>(brel ? brel->Dezez.size() : 0);
  state.counters["splash updates"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupLoadDezez)->Unit(benchmark::kMillisecond);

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
  zub::WordHashTable table;
  std::vector<std::string> queries;
  Loaded() {
    zub::LoadWordFile(dictionaryPath(), 3, words, table);
    queries = ::queries(words);
  }
};

void BM_FindWord(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  Loaded loaded;
  auto& [words, table, q] = loaded;
  std::int64_t found = 0;
  for (auto _ : state)
    for (const auto& w : q) found += zub::mdlArray::FindWord(words, table, w) >= 0;
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(q.size()));
}
BENCHMARK(BM_FindWord);

void BM_BaselineFind(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  const auto q = Loaded().queries;
  const Baseline b = loadBaseline(dictionaryPath());
  std::int64_t found = 0;
  for (auto _ : state)
    for (const auto& w : q) found += b.set.count(w);
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(q.size()));
}
BENCHMARK(BM_BaselineFind);

}  // namespace
