// What it costs to bring the windows on screen up to date with their models, which the host does
// before every event pass, wait, message box and window the game opens: one redraw of the main
// window on a full large board, one event pass with that window up, and the processor time that
// a wait of 0.1 s takes, against its 0.1 s on the clock.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/GameApp.h"
#include "game/Waits.h"
#include "support/TempFolder.h"

namespace {

struct Game {
  Game() {
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    app.start();
    app.brel().mnuNewgame_Click();
    app.brelView().sync();
  }
  zub::test::TempFolder folder;
  zub::GameApp app{folder.path()};
};

void BM_MainWindowSync(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.app.brelView().sync();
}
BENCHMARK(BM_MainWindowSync)->Unit(benchmark::kMicrosecond);

void BM_EventPass(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.app.host().doEvents();
}
BENCHMARK(BM_EventPass)->Unit(benchmark::kMicrosecond);

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_Wait(benchmark::State& state) {
  Game g;
  double busy = 0;
  for (auto _ : state) {
    const double start = processSeconds();
    zub::WaitSeconds(g.app.host(), 0.1);
    busy += processSeconds() - start;
  }
  state.counters["processor share"] = busy / (0.1 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Wait)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
