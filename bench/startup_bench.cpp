#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Spawn.h"
#include "benchmarks.h"

namespace {

struct ProbeRun {
  bool ok = false;
  double seconds = 0;
  long peakKiB = 0;
};

// Starts a probe and waits for it to end (it ends by itself after its first paint): the wall
// time from start to end, and the peak memory it reports of itself. A child's own accounting
// (wait4's ru_maxrss) would count this process's memory too, which the child shares until it
// starts the probe.
ProbeRun RunProbe(const char* program, const char* argument) {
  ProbeRun run;
  std::vector<std::string> arguments{program};
  if (argument) arguments.emplace_back(argument);
  const SpawnRun spawned = Spawn(arguments, true);
  run.seconds = spawned.seconds;
  run.ok = spawned.ok && std::sscanf(spawned.output.c_str(), "VmHWM: %ld kB", &run.peakKiB) == 1;
  return run;
}

}  // namespace

// The program's start to its first chart, an empty window's start and a start that draws one
// character, in turns within every iteration (the order rotates), so that all three meet the
// same moments of a shared machine. The benchmark's time is the program's; the counters give
// the three times and peak memories and the ratios against the empty window. With
// FLYSTAR_START_BEFORE naming an older build of the chart's probe, that one runs in the same
// turns too, and the counters give the program's time and memory against it.
void BM_StartUp(benchmark::State& state) {
  struct Probe {
    const char* program;
    const char* argument;
    double seconds = 0;
    double peakKiB = 0;
  };
  const char* before = std::getenv("FLYSTAR_START_BEFORE");
  std::vector<Probe> probes{{FLYSTAR_START_CHART, nullptr},
                            {FLYSTAR_START_WINDOW, nullptr},
                            {FLYSTAR_START_WINDOW, "text"}};
  if (before != nullptr && *before != '\0') probes.push_back({before, nullptr});
  Probe& chart = probes[0];
  Probe& empty = probes[1];
  Probe& text = probes[2];
  std::size_t first = 0;
  for (auto _ : state) {
    double chartSeconds = 0;
    for (std::size_t i = 0; i < probes.size(); ++i) {
      Probe& probe = probes[(first + i) % probes.size()];
      const ProbeRun run = RunProbe(probe.program, probe.argument);
      if (!run.ok) {
        state.SkipWithError("a probe failed");
        return;
      }
      probe.seconds += run.seconds;
      probe.peakKiB += static_cast<double>(run.peakKiB);
      if (&probe == &chart) chartSeconds = run.seconds;
    }
    first = (first + 1) % probes.size();
    state.SetIterationTime(chartSeconds);
  }
  const auto perRun = [](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  state.counters["empty_ms"] = perRun(empty.seconds * 1e3);
  state.counters["text_ms"] = perRun(text.seconds * 1e3);
  state.counters["chart_KiB"] = perRun(chart.peakKiB);
  state.counters["empty_KiB"] = perRun(empty.peakKiB);
  state.counters["text_KiB"] = perRun(text.peakKiB);
  state.counters["time_ratio"] = chart.seconds / empty.seconds;
  state.counters["memory_ratio"] = chart.peakKiB / empty.peakKiB;
  state.counters["text_time_ratio"] = text.seconds / empty.seconds;
  state.counters["text_memory_ratio"] = text.peakKiB / empty.peakKiB;
  if (probes.size() > 3) {
    const Probe& older = probes[3];
    state.counters["before_ms"] = perRun(older.seconds * 1e3);
    state.counters["before_KiB"] = perRun(older.peakKiB);
    state.counters["before_time_ratio"] = older.seconds / empty.seconds;
    state.counters["before_memory_ratio"] = older.peakKiB / empty.peakKiB;
    state.counters["after_before_time"] = chart.seconds / older.seconds;
    state.counters["after_before_memory"] = chart.peakKiB / older.peakKiB;
  }
}
