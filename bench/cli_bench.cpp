#include <fcntl.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Spawn.h"
#include "benchmarks.h"

// The wall time of a run of a program to its end, or a negative time when it failed.
double TimeRun(const std::vector<std::string>& arguments, SpawnOutput output) {
  const SpawnRun run = Spawn(arguments, output);
  return run.ok ? run.seconds : -1;
}

namespace {

// Times `figure` and `baseline` in turns within every iteration (which goes first alternates),
// so that both meet the same moments of a shared machine. The benchmark's time is the
// figure's; "ratio" is figure time over baseline time.
void TimeInTurns(benchmark::State& state, const std::vector<std::string>& figure,
                 const std::vector<std::string>& baseline, SpawnOutput output) {
  double figureSeconds = 0;
  double baselineSeconds = 0;
  bool figureFirst = true;
  for (auto _ : state) {
    const double first = TimeRun(figureFirst ? figure : baseline, output);
    const double second = TimeRun(figureFirst ? baseline : figure, output);
    if (first < 0 || second < 0) {
      state.SkipWithError("a run failed");
      return;
    }
    const double own = figureFirst ? first : second;
    figureSeconds += own;
    baselineSeconds += figureFirst ? second : first;
    figureFirst = !figureFirst;
    state.SetIterationTime(own);
  }
  state.counters["baseline_ms"] =
      benchmark::Counter(baselineSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = figureSeconds / baselineSeconds;
}

}  // namespace

// Every chart of 140 years (ROC 13 to 152) for all 24 mountains, 3,360 JSON lines, from
// starting the program to its end, against the program's least run: printing its version.
void BM_JsonRun(benchmark::State& state) {
  TimeInTurns(state,
              {FLYSTAR_EXECUTABLE, "--year", "13..152", "--sitting", "all", "--format", "json"},
              {FLYSTAR_EXECUTABLE, "--version"}, SpawnOutput::Drained);
}

// The same runs with their output going to /dev/null: the program's own share of the run,
// without the work of carrying its 28 MB through a pipe to a reader.
void BM_JsonRunDiscarded(benchmark::State& state) {
  TimeInTurns(state,
              {FLYSTAR_EXECUTABLE, "--year", "13..152", "--sitting", "all", "--format", "json"},
              {FLYSTAR_EXECUTABLE, "--version"}, SpawnOutput::Discarded);
}

// The same JSON run against an older build's (FLYSTAR_JSON_BEFORE names its flystar), in turns.
void BM_JsonRunAgainstBefore(benchmark::State& state, const std::string& before) {
  const std::vector<std::string> arguments{"--year", "13..152",  "--sitting",
                                           "all",    "--format", "json"};
  std::vector<std::string> figure{FLYSTAR_EXECUTABLE};
  std::vector<std::string> older{before};
  figure.insert(figure.end(), arguments.begin(), arguments.end());
  older.insert(older.end(), arguments.begin(), arguments.end());
  TimeInTurns(state, figure, older, SpawnOutput::Drained);
}

// One PNG of the designed size, from starting the program to its end, against a program that
// writes a PNG of one character in the chart's font.
void BM_PngRun(benchmark::State& state) {
  QTemporaryDir dir;
  if (!dir.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string chart = dir.filePath(QStringLiteral("chart.png")).toStdString();
  const std::string text = dir.filePath(QStringLiteral("text.png")).toStdString();
  TimeInTurns(state, {FLYSTAR_EXECUTABLE, "--year", "113", "--sitting", "丙", "--output", chart},
              {FLYSTAR_PNG_TEXT, text}, SpawnOutput::Drained);
}
