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
  double cpuSeconds = 0;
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
  const SpawnRun spawned = Spawn(arguments, SpawnOutput::Kept);
  run.seconds = spawned.seconds;
  run.cpuSeconds = spawned.cpuSeconds;
  run.ok = spawned.ok && std::sscanf(spawned.output.c_str(), "VmHWM: %ld kB", &run.peakKiB) == 1;
  return run;
}

}  // namespace

// The program's start to its first chart, against a window that shows one line of the chart's
// text, and an empty window, in turns within every iteration (the order rotates), so that all
// three meet the same moments of a shared machine. The benchmark's time is the program's wall
// time; the counters give each probe's wall time, CPU time (user and system, the program's
// own) and peak memory, and the program's ratios against the line of text. With
// FLYSTAR_START_BEFORE naming an older build of the chart's probe, that one runs in the same
// turns too, and the counters give the program's time and memory against it.
void BM_StartUp(benchmark::State& state) {
  struct Probe {
    const char* program;
    const char* argument;
    double seconds = 0;
    double cpuSeconds = 0;
    double peakKiB = 0;
  };
  const char* before = std::getenv("FLYSTAR_START_BEFORE");
  std::vector<Probe> probes{{FLYSTAR_START_CHART, nullptr},
                            {FLYSTAR_START_WINDOW, "text"},
                            {FLYSTAR_START_WINDOW, nullptr}};
  if (before != nullptr && *before != '\0') probes.push_back({before, nullptr});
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
      probe.cpuSeconds += run.cpuSeconds;
      probe.peakKiB += static_cast<double>(run.peakKiB);
      if (&probe == &probes[0]) chartSeconds = run.seconds;
    }
    first = (first + 1) % probes.size();
    state.SetIterationTime(chartSeconds);
  }
  const auto perRun = [](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  const auto report = [&](const std::string& name, const Probe& probe) {
    state.counters[name + "_ms"] = perRun(probe.seconds * 1e3);
    state.counters[name + "_cpu_ms"] = perRun(probe.cpuSeconds * 1e3);
    state.counters[name + "_KiB"] = perRun(probe.peakKiB);
  };
  const auto compare = [&](const std::string& name, const Probe& probe, const Probe& baseline) {
    state.counters[name + "_time"] = probe.seconds / baseline.seconds;
    state.counters[name + "_cpu"] = probe.cpuSeconds / baseline.cpuSeconds;
    state.counters[name + "_memory"] = probe.peakKiB / baseline.peakKiB;
  };
  const Probe& chart = probes[0];
  const Probe& text = probes[1];
  const Probe& empty = probes[2];
  report("chart", chart);
  report("text", text);
  report("empty", empty);
  compare("chart_text", chart, text);
  compare("text_empty", text, empty);
  if (probes.size() > 3) {
    const Probe& older = probes[3];
    report("before", older);
    compare("before_text", older, text);
    compare("after_before", chart, older);
  }
}
