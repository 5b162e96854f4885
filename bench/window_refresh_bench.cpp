// What it costs to bring the windows on screen up to date with their models, which the host does
// before every event pass, wait, message box and window the game opens, with the main window shown
// on a full large board: one redraw of the window from its model, one event pass, the processor
// time that a wait of 0.1 s takes against its 0.1 s on the clock, one pause(0) (a model sync and a
// repaint of every window, as the word-removal animation does twice a tile) with the background
// picture and without, and the processor share of the 0.02 s pauses a download is polled with.
#include <benchmark/benchmark.h>

#include <ctime>
#include <stdexcept>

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
    if (!app.brelView().isVisible()) throw std::runtime_error("the main window is not shown");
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

// range(0): 1 with the game's background picture, 0 with none (the button-face colour only). The
// processor time is the whole process's: Qt draws some pictures on its thread pool.
void BM_PauseZero(benchmark::State& state) {
  Game g;
  if (state.range(0) == 0) g.app.brel().game.BackIndex = -1;
  for (auto _ : state) g.app.host().pause(0);
}
BENCHMARK(BM_PauseZero)->Arg(1)->Arg(0)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// A download waits in pauses of 0.02 s until the transfer ends.
void BM_DownloadPoll(benchmark::State& state) {
  Game g;
  constexpr double kPoll = 0.02;
  double busy = 0;
  for (auto _ : state) {
    const double start = processSeconds();
    g.app.host().pause(kPoll);
    busy += processSeconds() - start;
  }
  state.counters["processor share"] = busy / (kPoll * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DownloadPoll)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
