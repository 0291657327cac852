#pragma once

#include <benchmark/benchmark.h>
#include <QSize>
#include <string>
#include <vector>

#include "Spawn.h"

// A redraw of the window at an image size, timed in turns with the same QPainter calls
// written straight out.
void BM_Redraw(benchmark::State& state, QSize size);
// Repaints of the plan view over a 4,000 x 3,000 plan at a window's size while the plan is
// dragged and while its centre is, in turns with the plan alone, scaled to the view.
void BM_PlanOverlay(benchmark::State& state);
// Building one chart and flying its stars, without drawing.
void BM_BuildAndFly(benchmark::State& state);
// From starting a process to its first paint, and its peak memory: the program with its
// chart, in turns with an empty Qt window shown the same way and with one that draws a single
// character in the chart's font.
void BM_StartUp(benchmark::State& state);
// The command line's whole process: every chart of 140 years as JSON Lines against printing
// the version, and one PNG against a program that writes a PNG of one character.
void BM_JsonRun(benchmark::State& state);
// The same with both programs' output going to /dev/null.
void BM_JsonRunDiscarded(benchmark::State& state);
// The JSON run against an older build's program, `before`, in turns.
void BM_JsonRunAgainstBefore(benchmark::State& state, const std::string& before);
void BM_PngRun(benchmark::State& state);
// All 節 of 1900 to 2100 (2,412 instants) in one call, in turns with the JSON run of 3,360
// charts.
void BM_SolarTerms(benchmark::State& state);

// Runs a program to its end, its standard output drained and thrown away unless told
// otherwise; the wall time in seconds, or a negative time when it failed.
double TimeRun(const std::vector<std::string>& arguments,
               SpawnOutput output = SpawnOutput::Drained);
