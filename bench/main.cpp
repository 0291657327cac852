// The benchmarks, and a closing table of each figure as a ratio against its baseline, both
// measured side by side in the same run (the medians of interleaved repetitions).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSize>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchmarks.h"

namespace {

struct Figure {
  double seconds = 0;
  double peakKiB = 0;
};

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // A benchmark's repetitions come first and its median after them, and wins.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      Figure& figure = figures_[run.run_name.function_name];
      figure.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const auto peak = run.counters.find("peak_KiB");
      if (peak != run.counters.end()) figure.peakKiB = peak->second.value;
    }
  }

  void PrintRatios() const {
    std::printf("\nRatios, measured side by side in this run:\n");
    Ratio("redraw at 472x471 / its QPainter calls alone", "Redraw/472x471",
          "RedrawBaseline/472x471", &Figure::seconds, 1.10);
    Ratio("redraw at 1920x1080 / its QPainter calls alone", "Redraw/1920x1080",
          "RedrawBaseline/1920x1080", &Figure::seconds, 1.10);
    Ratio("start to first chart / empty window", "StartToFirstChart", "StartEmptyWindow",
          &Figure::seconds, 1.15);
    Ratio("peak memory / empty window", "StartToFirstChart", "StartEmptyWindow", &Figure::peakKiB,
          1.20);
    // What the system's fonts cost any window that shows these characters, and ours on top.
    Ratio("window with one character / empty window", "StartWindowWithText", "StartEmptyWindow",
          &Figure::seconds);
    Ratio("  its peak memory / empty window", "StartWindowWithText", "StartEmptyWindow",
          &Figure::peakKiB);
    Ratio("start to first chart / window with one character", "StartToFirstChart",
          "StartWindowWithText", &Figure::seconds);
    Ratio("  peak memory / window with one character", "StartToFirstChart", "StartWindowWithText",
          &Figure::peakKiB);
    const auto fly = figures_.find("BuildAndFly");
    if (fly != figures_.end()) {
      std::printf("  %-52s %6.2f us  (goal: a few us)\n", "build and fly one chart",
                  fly->second.seconds * 1e6);
    }
  }

 private:
  void Ratio(const char* what, const std::string& measured, const std::string& baseline,
             double Figure::*figure, double goal = 0) const {
    const auto m = figures_.find(measured);
    const auto b = figures_.find(baseline);
    if (m == figures_.end() || b == figures_.end() || b->second.*figure <= 0) return;
    const double ratio = m->second.*figure / b->second.*figure;
    if (goal > 0) {
      std::printf("  %-52s %6.3f x  (goal <= %.2f: %s)\n", what, ratio, goal,
                  ratio <= goal ? "met" : "not met");
    } else {
      std::printf("  %-52s %6.3f x\n", what, ratio);
    }
  }

  std::map<std::string, Figure> figures_;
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

  // Interleaved repetitions unless told otherwise: a shared machine's noise then falls on
  // a figure and its baseline alike.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!Given(argc, argv, "--benchmark_repetitions")) {
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());

  for (const QSize size : {QSize(472, 471), QSize(1920, 1080)}) {
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    benchmark::RegisterBenchmark(("Redraw/" + name).c_str(), BM_Redraw, size)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("RedrawBaseline/" + name).c_str(), BM_RedrawBaseline, size)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BuildAndFly", BM_BuildAndFly);
  for (const auto& [name, run] : {std::pair{"StartToFirstChart", BM_StartToFirstChart},
                                  std::pair{"StartEmptyWindow", BM_StartEmptyWindow},
                                  std::pair{"StartWindowWithText", BM_StartWindowWithText}}) {
    benchmark::RegisterBenchmark(name, run)->UseManualTime()->Iterations(10)->Unit(
        benchmark::kMillisecond);
  }

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
