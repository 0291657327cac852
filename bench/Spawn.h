#pragma once

#include <string>
#include <vector>

// One run of a program to its end, as the benchmarks start them.
struct SpawnRun {
  bool ok = false;        // started, and ended with status 0
  double seconds = 0;     // wall time from start to end
  double cpuSeconds = 0;  // the program's own user and system time
  std::string output;     // its standard output, when kept
};

// Where a run's standard output goes.
enum class SpawnOutput {
  Drained,    // a pipe, read to its end as a reader of it would, the text thrown away
  Kept,       // the same, the text kept in the result
  Discarded,  // /dev/null, which takes every write at once
};

// Runs arguments[0] with the arguments, its standard output going where `output` says.
SpawnRun Spawn(const std::vector<std::string>& arguments, SpawnOutput output);
