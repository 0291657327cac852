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

// Runs arguments[0] with the arguments, its standard output drained from a pipe as a reader of
// it would; kept in the result when keepOutput, else thrown away.
SpawnRun Spawn(const std::vector<std::string>& arguments, bool keepOutput);
