// Peak memory of a download from a local server: a body over its cap, and one under it. Each case
// reports how far the process's peak resident memory rose over the downloads (the kernel's peak
// is reset to the current size first, through /proc/self/clear_refs) and whether the file was kept.
// Run one case per process for the cleanest figures: --benchmark_filter=BM_ProgramDownload/200/1/
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "support/WaitingHost.h"
#include "download/DownloadFile.h"
#include "windows/FrmUpdate.h"
#include "download/CurlHttpClient.h"

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

// Sets the peak resident memory back to the current size.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs the benchmark's downloads; whether the last one kept its file, and the most the process's
// peak resident memory rose over any one of them, in KiB.
template <class Download>
std::pair<bool, long> keptAndPeakRise(benchmark::State& state, Download download) {
  bool kept = false;
  long rise = 0;
  for (auto _ : state) {
    resetPeak();
    const long before = statusKiB("VmRSS");
    kept = download();
    rise = std::max(rise, statusKiB("VmHWM") - before);
  }
  return {kept, rise};
}

// The program file from a server whose body has range(0) MB (decimal), against the program's cap
// of 64 MiB; range(1) is 1 when the server announces the body's length, 0 when it sends the body
// in chunks.
void BM_ProgramDownload(benchmark::State& state) {
  constexpr std::size_t kPattern = 1000 * 1000;
  std::string pattern(kPattern, '\0');
  for (std::size_t i = 0; i < kPattern; ++i) pattern[i] = static_cast<char>(i * 13 + i / 256);
  zub::test::TestHttpServer server;
  zub::test::TestHttpServer::Route route;
  route.body = pattern;
  route.repeats = static_cast<std::size_t>(state.range(0));
  route.framing = state.range(1) != 0 ? zub::test::TestHttpServer::Framing::Length
                                      : zub::test::TestHttpServer::Framing::Chunked;
  server.route("/zub/zub!dezez.new", route);
  const zub::test::TempFolder folder;
  zub::test::WaitingHost host;
  zub::CurlHttpClient inet(server.baseUrl());
  const std::string url = server.baseUrl() + "/zub/zub!dezez.new";

  const auto [kept, rise] = keptAndPeakRise(
      state, [&] { return zub::DownloadFile(host, inet, url, folder.path(), zub::kProgramFileMaxBytes); });
  state.counters["body MB"] = static_cast<double>(state.range(0));
  state.counters["announced"] = static_cast<double>(state.range(1));
  state.counters["kept"] = kept;
  state.counters["peak RSS rise MiB"] = static_cast<double>(rise) / 1024;
  state.counters["peak RSS MiB"] = static_cast<double>(statusKiB("VmHWM")) / 1024;
}
// The version file at the end of range(0) redirects on the server, each hop on a handle of its
// own over the one connection the server closes after every reply.
void BM_RedirectChain(benchmark::State& state) {
  zub::test::TestHttpServer server;
  const int hops = static_cast<int>(state.range(0));
  for (int hop = 0; hop < hops; ++hop)
    server.route("/zub/hop/" + std::to_string(hop),
                 {302, {}, zub::test::TestHttpServer::Mode::Normal, "/zub/hop/" + std::to_string(hop + 1)});
  server.serve("/zub/hop/" + std::to_string(hops), "2.2,none,none\r\n");
  const zub::test::TempFolder folder;
  zub::test::WaitingHost host;
  zub::CurlHttpClient inet(server.baseUrl());
  bool kept = false;
  for (auto _ : state) kept = zub::DownloadFile(host, inet, server.baseUrl() + "/zub/hop/0", folder.path(), 1 << 10);
  state.counters["kept"] = kept;
}
BENCHMARK(BM_RedirectChain)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// The version file from a server whose chunked reply ends its last chunk and then sends trailer
// lines of range(0) bytes without end, at full speed, under a low-speed window of range(1) ms.
// Reports how far the process's peak memory rose and how the download ended.
void BM_TrailerFlood(benchmark::State& state) {
  const auto lineBytes = static_cast<std::size_t>(state.range(0));
  zub::test::TestHttpServer server;
  zub::test::TestHttpServer::Route route;
  route.raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n2.2\r\n\r\n0\r\n";
  route.rawTail = "a:" + std::string(lineBytes - 4, 'q') + "\r\n";
  route.repeats = zub::test::TestHttpServer::kEndless;
  server.route("/zub/ver.txt", route);
  const zub::test::TempFolder folder;
  zub::test::WaitingHost host;
  zub::CurlHttpClient inet(server.baseUrl(), {.lowSpeedBytes = 1024, .lowSpeedMs = static_cast<int>(state.range(1))});
  const auto [kept, rise] = keptAndPeakRise(state, [&] {
    return zub::DownloadFile(host, inet, server.baseUrl() + "/zub/ver.txt", folder.path(), zub::kVersionFileMaxBytes);
  });
  state.counters["kept"] = kept;
  state.counters["peak RSS rise MiB"] = static_cast<double>(rise) / 1024;
}
BENCHMARK(BM_TrailerFlood)
    ->Args({4, 2000})
    ->Args({4, 5000})
    ->Args({1000, 2000})
    ->Args({4, 30000})
    ->Args({1000, 30000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same over HTTP/2: a stream with a length, range(0) bytes of the 5-byte version file, then a
// trailer whose fields never end (CONTINUATION frames without end), under the game's window. How
// the download ended, how long it took and how far the peak memory rose.
void BM_TrailerFloodHttp2(benchmark::State& state) {
  namespace h2 = zub::test::h2;
  zub::test::TestHttpServer server(zub::test::TestHttpServer::Tls{.h2 = true});
  const h2::Fields fields(160, {"x-filler", std::string(86, 'q')});
  zub::test::TestHttpServer::Route route;
  route.raw = h2::frame(h2::kHeaders, h2::kEndHeaders, 1, h2::headerBlock(200, {{"content-length", "5"}})) +
              h2::frame(h2::kData, 0, 1, std::string("2.2\r\n").substr(0, static_cast<std::size_t>(state.range(0)))) +
              h2::frame(h2::kHeaders, h2::kEndStream, 1, h2::fieldBlock(fields));
  route.rawTail = h2::frame(h2::kContinuation, 0, 1, h2::fieldBlock(fields));
  route.repeats = zub::test::TestHttpServer::kEndless;
  server.h2Route(route);
  const zub::test::TempFolder folder;
  zub::test::WaitingHost host;
  zub::CurlHttpClient inet(server.baseUrl(), {}, zub::test::TestTls::instance().caFile);
  const auto [kept, rise] = keptAndPeakRise(state, [&] {
    return zub::DownloadFile(host, inet, server.baseUrl() + "/zub/ver.txt", folder.path(), zub::kVersionFileMaxBytes);
  });
  state.counters["kept"] = kept;
  state.counters["peak RSS rise MiB"] = static_cast<double>(rise) / 1024;
}
BENCHMARK(BM_TrailerFloodHttp2)->Arg(5)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_ProgramDownload)
    ->Args({200, 1})
    ->Args({200, 0})
    ->Args({60, 1})
    ->Args({60, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
