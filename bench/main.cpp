// The benchmarks, and a closing table of each figure as a ratio against its baseline. Every
// ratio comes from one benchmark that times the figure and its baseline in turns, and the
// table shows its median over the repetitions.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSize>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "benchmarks.h"

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // A benchmark's repetitions come first and its median after them, and wins.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      std::map<std::string, double>& figures = figures_[run.run_name.function_name];
      figures["seconds"] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
    }
  }

  void PrintRatios() const {
    std::printf("\nRatios, each timed in turns with its baseline (medians):\n");
    Line("redraw at 472x471 / its QPainter calls alone", "Redraw/472x471", "ratio", 1.10);
    Line("redraw at 1920x1080 / its QPainter calls alone", "Redraw/1920x1080", "ratio", 1.10);
    Line("plan view, dragging the plan / the plan alone", "PlanOverlay", "ratio", 1.50);
    Line("  / a widget showing the plan alone", "PlanOverlay", "widget_ratio");
    Line("plan view, dragging the centre / the plan alone", "PlanOverlay", "redraw_ratio", 1.50);
    Line("plan view, dragging a corner / the plan alone", "PlanOverlay", "corner_ratio", 1.50);
    // The least any window showing the chart's text pays for the system's fonts.
    Line("start to first chart / one line of text: CPU", "StartUp", "chart_text_cpu", 1.20);
    Line("  wall time", "StartUp", "chart_text_time");
    Line("  peak memory", "StartUp", "chart_text_memory", 1.15);
    Line("one line of text / empty window: CPU", "StartUp", "text_empty_cpu");
    Line("  peak memory", "StartUp", "text_empty_memory");
    // Against an older build given in FLYSTAR_START_BEFORE, in the same turns.
    Line("the older build's start / one line of text: CPU", "StartUp", "before_text_cpu");
    Line("  peak memory", "StartUp", "before_text_memory");
    Line("start to first chart / the older build's: CPU", "StartUp", "after_before_cpu");
    Line("  wall time", "StartUp", "after_before_time");
    Line("  peak memory", "StartUp", "after_before_memory");
    Line("3,360 charts as JSON Lines / --version", "JsonRun", "ratio", 1.50);
    Line("  both to /dev/null", "JsonRunDiscarded", "ratio");
    Line("3,360 charts as JSON Lines / the older build's", "JsonRunAgainstBefore", "ratio");
    Line("one PNG / a PNG of one character", "PngRun", "ratio", 1.20);
    Line("all 2,412 節 of 1900-2100 from the theory / 3,360 charts", "SolarTerms", "ratio");
    const double fly = Figure("BuildAndFly", "seconds");
    if (fly > 0) {
      std::printf("  %-50s %7.2f us (goal: a few us)\n", "build and fly one chart", fly * 1e6);
    }
  }

 private:
  double Figure(const std::string& benchmark, const std::string& name) const {
    const auto run = figures_.find(benchmark);
    if (run == figures_.end()) return 0;
    const auto figure = run->second.find(name);
    return figure == run->second.end() ? 0 : figure->second;
  }

  void Line(const char* what, const std::string& benchmark, const std::string& name,
            double goal = 0) const {
    const double ratio = Figure(benchmark, name);
    if (ratio <= 0) return;
    if (goal > 0) {
      std::printf("  %-50s %7.3f x  (goal <= %.2f: %s)\n", what, ratio, goal,
                  ratio <= goal ? "met" : "not met");
    } else {
      std::printf("  %-50s %7.3f x\n", what, ratio);
    }
  }

  std::map<std::string, std::map<std::string, double>> figures_;
};

bool Given(int argc, char** argv, const std::string& flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind(flag, 0) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  // Repetitions unless told otherwise, so that each ratio is a median.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!Given(argc, argv, "--benchmark_repetitions")) {
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());

  // Every benchmark is registered through here, which notes those that report an error:
  // Google Benchmark itself ends well whatever they report, and so would the run.
  std::set<std::string> failed;
  const auto add = [&failed](const std::string& name, auto run) {
    return benchmark::RegisterBenchmark(name.c_str(),
                                        [&failed, name, run](benchmark::State& state) {
                                          run(state);
                                          if (state.error_occurred()) failed.insert(name);
                                        });
  };

  for (const QSize size : {QSize(472, 471), QSize(1920, 1080)}) {
    const std::string name =
        "Redraw/" + std::to_string(size.width()) + "x" + std::to_string(size.height());
    add(name, [size](benchmark::State& state) { BM_Redraw(state, size); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  add("PlanOverlay", BM_PlanOverlay)->UseManualTime()->Unit(benchmark::kMicrosecond);
  add("BuildAndFly", BM_BuildAndFly);
  add("StartUp", BM_StartUp)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
  for (const auto& [name, run] :
       {std::pair{"JsonRun", BM_JsonRun}, std::pair{"JsonRunDiscarded", BM_JsonRunDiscarded},
        std::pair{"PngRun", BM_PngRun}}) {
    add(name, run)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
  }
  // Against an older build's flystar named in FLYSTAR_JSON_BEFORE, in the same turns.
  if (const char* before = std::getenv("FLYSTAR_JSON_BEFORE"); before && *before) {
    add("JsonRunAgainstBefore",
        [before = std::string(before)](benchmark::State& state) {
          BM_JsonRunAgainstBefore(state, before);
        })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
  }
  add("SolarTerms", BM_SolarTerms)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  if (failed.empty()) return 0;
  std::fprintf(stderr, "\nFailed, with an error:");
  for (const std::string& name : failed) std::fprintf(stderr, " %s", name.c_str());
  std::fprintf(stderr, "\n");
  return 1;
}
