#include <chrono>
#include <string>
#include <vector>

#include "SolarTerms.h"
#include "SolarTheory.h"
#include "benchmarks.h"

// Every 節 of the calendar's two centuries worked out from the Sun's theory, as the program's
// build does once, against the command line's JSON run of 3,360 charts, timed in turns within
// every iteration (which goes first alternates). The benchmark's time is the theory's; "ratio"
// is its time over the run's, and "kept_us" the time of the same 節 read from the table that the
// build keeps, as the program reads them.
void BM_SolarTerms(benchmark::State& state) {
  const std::vector<std::string> jsonRun{
      FLYSTAR_EXECUTABLE, "--year", "13..152", "--sitting", "all", "--format", "json"};
  using Clock = std::chrono::steady_clock;
  const auto terms = [] {
    const auto start = Clock::now();
    for (int year = loshu::kFirstSolarYear; year <= loshu::kLastSolarYear; ++year) {
      for (const loshu::SolarTerm& term : loshu::kJie) {
        benchmark::DoNotOptimize(loshu::TheoryLongitudeInstant(year, term.longitude));
      }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto kept = [] {
    const auto start = Clock::now();
    const std::vector<loshu::TermInstant> all =
        loshu::JieOfYears(loshu::kFirstSolarYear, loshu::kLastSolarYear);
    benchmark::DoNotOptimize(all.data());
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double keptSeconds = 0;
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
    keptSeconds += kept();
    termsFirst = !termsFirst;
    termsSeconds += own;
    runSeconds += run;
    state.SetIterationTime(own);
  }
  state.counters["json_run_ms"] =
      benchmark::Counter(runSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = termsSeconds / runSeconds;
  state.counters["kept_us"] =
      benchmark::Counter(keptSeconds * 1e6, benchmark::Counter::kAvgIterations);
}
