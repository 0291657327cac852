#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <chrono>

#include "Clock.h"
#include "PlanCanvas.h"
#include "WindowModel.h"
#include "benchmarks.h"

namespace {

// A scanned plan's worth of pixels: 4,000 x 3,000, walls drawn on paper.
QByteArray PlanPng() {
  QImage plan(4000, 3000, QImage::Format_RGB32);
  plan.fill(QColor(250, 248, 240));
  QPainter painter(&plan);
  painter.setPen(QPen(Qt::black, 12));
  for (int x = 200; x < 4000; x += 450) painter.drawLine(x, 150, x, 2850);
  for (int y = 150; y < 3000; y += 400) painter.drawLine(200, y, 3800, y);
  painter.end();
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  plan.save(&png, "PNG");
  return png.data();
}

}  // namespace

// One redraw of the plan view with the chart laid over a 4,000 x 3,000 plan, at a window's size,
// and its baseline, the same plan alone already scaled to the view, drawn in turns within
// every iteration. "ratio" is the overlay's time over the plan's alone.
void BM_PlanOverlay(benchmark::State& state) {
  Clock clock(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
  WindowModel model(clock);
  ClientCase withPlan = model.caseOrNew();
  CasePlan plan;
  plan.image = PlanPng();
  plan.placement = {{200, 150, 3600, 2700}, {2000, 1500}, 30, loshu::PlanMethod::Sectors};
  withPlan.plan = plan;
  model.editCase(withPlan);
  PlanCanvas canvas(model);
  const QSize size(944, 708);
  canvas.resize(size);
  QImage view(size, QImage::Format_ARGB32_Premultiplied);
  canvas.render(&view);  // scales the plan to the view once, as the window does
  const QImage scaled = QImage::fromData(plan.image)
                            .scaled(QSize(944, 708), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage alone(size, QImage::Format_ARGB32_Premultiplied);

  using Steady = std::chrono::steady_clock;
  const auto overlay = [&] {
    const auto start = Steady::now();
    canvas.render(&view);
    benchmark::DoNotOptimize(view.constBits());
    return std::chrono::duration<double>(Steady::now() - start).count();
  };
  const auto baseline = [&] {
    const auto start = Steady::now();
    QPainter painter(&alone);
    painter.fillRect(alone.rect(), Qt::white);
    painter.drawImage(
        QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled);
    painter.end();
    benchmark::DoNotOptimize(alone.constBits());
    return std::chrono::duration<double>(Steady::now() - start).count();
  };
  double overlaySeconds = 0;
  double baselineSeconds = 0;
  bool overlayFirst = true;
  for (auto _ : state) {
    double own = 0;
    if (overlayFirst) {
      own = overlay();
      baselineSeconds += baseline();
    } else {
      baselineSeconds += baseline();
      own = overlay();
    }
    overlayFirst = !overlayFirst;
    overlaySeconds += own;
    state.SetIterationTime(own);
  }
  state.counters["baseline_us"] =
      benchmark::Counter(baselineSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = overlaySeconds / baselineSeconds;
}
