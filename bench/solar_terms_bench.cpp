#include <chrono>
#include <string>
#include <vector>

#include "SolarTerms.h"
#include "benchmarks.h"

// Every 節 of the calendar's two centuries, computed in one call, against the command line's
// JSON run of 3,360 charts, timed in turns within every iteration (which goes first
// alternates). The benchmark's time is the solar terms'; "ratio" is their time over the run's.
void BM_SolarTerms(benchmark::State& state) {
  const std::vector<std::string> jsonRun{
      FLYSTAR_EXECUTABLE, "--year", "13..152", "--sitting", "all", "--format", "json"};
  using Clock = std::chrono::steady_clock;
  const auto terms = [] {
    const auto start = Clock::now();
    const std::vector<loshu::TermInstant> all =
        loshu::JieOfYears(loshu::kFirstSolarYear, loshu::kLastSolarYear);
    benchmark::DoNotOptimize(all.data());
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double termsSeconds = 0;
  double runSeconds = 0;
  bool termsFirst = true;
  for (auto _ : state) {
    double own = 0;
    double run = 0;
    if (termsFirst) {
      own = terms();
      run = TimeRun(jsonRun);
    } else {
      run = TimeRun(jsonRun);
      own = terms();
    }
    if (run < 0) {
      state.SkipWithError("the JSON run failed");
      return;
    }
    termsFirst = !termsFirst;
    termsSeconds += own;
    runSeconds += run;
    state.SetIterationTime(own);
  }
  state.counters["json_run_ms"] =
      benchmark::Counter(runSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = termsSeconds / runSeconds;
}
