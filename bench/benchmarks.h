#pragma once

#include <benchmark/benchmark.h>
#include <QSize>

// A redraw of the window at an image size, against the same QPainter calls written straight out.
void BM_Redraw(benchmark::State& state, QSize size);
void BM_RedrawBaseline(benchmark::State& state, QSize size);
// Building one chart and flying its stars, without drawing.
void BM_BuildAndFly(benchmark::State& state);
// From starting a process to its first paint, and its peak memory: the program's window with
// its chart, against an empty Qt window shown the same way, and against one that draws a
// single character in the chart's font.
void BM_StartToFirstChart(benchmark::State& state);
void BM_StartEmptyWindow(benchmark::State& state);
void BM_StartWindowWithText(benchmark::State& state);
