#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "benchmarks.h"

extern char** environ;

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
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string report;
  char buffer[256];
  for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (!started || waitpid(pid, &status, 0) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(report.c_str(), "VmHWM: %ld kB", &run.peakKiB) == 1;
  return run;
}

void TimeProbe(benchmark::State& state, const char* program, const char* argument) {
  double peakKiB = 0;
  for (auto _ : state) {
    const ProbeRun run = RunProbe(program, argument);
    if (!run.ok) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    peakKiB += static_cast<double>(run.peakKiB);
  }
  state.counters["peak_KiB"] = benchmark::Counter(peakKiB, benchmark::Counter::kAvgIterations);
}

}  // namespace

void BM_StartToFirstChart(benchmark::State& state) {
  TimeProbe(state, FLYSTAR_START_CHART, nullptr);
}
void BM_StartEmptyWindow(benchmark::State& state) {
  TimeProbe(state, FLYSTAR_START_WINDOW, nullptr);
}
void BM_StartWindowWithText(benchmark::State& state) {
  TimeProbe(state, FLYSTAR_START_WINDOW, "text");
}
