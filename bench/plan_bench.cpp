#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <utility>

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

// The plan alone, already scaled, shown by a widget of its own: the same plan on the same
// widget machinery, without the overlay or the handles.
class PlanAlone final : public QWidget {
 public:
  explicit PlanAlone(QImage scaled) : scaled_(std::move(scaled)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPoint((width() - scaled_.width()) / 2, (height() - scaled_.height()) / 2),
                      scaled_);
  }

 private:
  QImage scaled_;
};

}  // namespace

// The plan view over a 4,000 x 3,000 plan at a window's size, against its baseline, the same
// plan alone already scaled to the view, all drawn in turns within every iteration:
//  - a repaint while the plan is dragged about, a pixel a move: what a user feels panning
//    (the overlay kept as a picture, copied);
//  - a repaint while the centre (立極) is dragged, a pixel a move: the palaces cut again at every
//    one, the view's draft of the overlay drawn;
//  - the same while a corner of the outline is dragged, which also grows the palaces.
// "ratio" is the first over the plan alone, "redraw_ratio" the second, "corner_ratio" the third;
// "widget_ratio" the first over a widget that shows the plan alone, so that both pay for a
// widget's repaint.
void BM_PlanOverlay(benchmark::State& state) {
  Clock clock(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
  WindowModel model(clock);
  ClientCase withPlan = model.caseOrNew();
  CasePlan plan;
  plan.image = PlanPng();
  plan.placement = {{200, 150, 3600, 2700}, {2000, 1500}, 30, loshu::PlanMethod::Sectors};
  withPlan.plan = plan;
  model.editCase(withPlan);
  const QSize size(944, 708);
  PlanCanvas panned(model);
  PlanCanvas placed(model);
  PlanCanvas cornered(model);
  QImage view(size, QImage::Format_ARGB32_Premultiplied);
  for (PlanCanvas* canvas : {&panned, &placed, &cornered}) {
    canvas->resize(size);
    canvas->render(&view);  // scales the plan to the view once, as the window does
  }
  const QImage scaled = QImage::fromData(plan.image)
                            .scaled(QSize(944, 708), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage alone(size, QImage::Format_ARGB32_Premultiplied);
  PlanAlone aloneWidget(scaled);
  aloneWidget.resize(size);

  // Each canvas holds its drag for the whole run: the plan, from a corner of the view; the
  // centre; the outline's bottom-right corner.
  const auto send = [](PlanCanvas& canvas, QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
  };
  const QPointF corner(4, 4);
  const QPointF centre = placed.toWidget(plan.placement.centre);
  const QPointF outlineCorner = cornered.toWidget({3800, 2850});
  send(panned, QEvent::MouseButtonPress, corner);
  send(placed, QEvent::MouseButtonPress, centre);
  send(cornered, QEvent::MouseButtonPress, outlineCorner);

  using Steady = std::chrono::steady_clock;
  const auto repaint = [&](PlanCanvas& canvas, QPointF at) {
    send(canvas, QEvent::MouseMove, at);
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
  const auto widgetBaseline = [&] {
    const auto start = Steady::now();
    aloneWidget.render(&view);
    benchmark::DoNotOptimize(view.constBits());
    return std::chrono::duration<double>(Steady::now() - start).count();
  };
  double panSeconds = 0;
  double redrawSeconds = 0;
  double cornerSeconds = 0;
  double baselineSeconds = 0;
  double widgetSeconds = 0;
  int turn = 0;
  for (auto _ : state) {
    // A pixel to and fro, so the plan stays in view; the five in a turning order.
    const QPointF step(turn % 2, 0);
    double pan = 0;
    for (int i = 0; i < 5; ++i) {
      switch ((turn + i) % 5) {
        case 0:
          pan = repaint(panned, corner + step);
          break;
        case 1:
          redrawSeconds += repaint(placed, centre + step);
          break;
        case 2:
          widgetSeconds += widgetBaseline();
          break;
        case 3:
          cornerSeconds += repaint(cornered, outlineCorner - step);
          break;
        default:
          baselineSeconds += baseline();
      }
    }
    ++turn;
    panSeconds += pan;
    state.SetIterationTime(pan);
  }
  send(panned, QEvent::MouseButtonRelease, corner);
  send(placed, QEvent::MouseButtonRelease, centre);
  send(cornered, QEvent::MouseButtonRelease, outlineCorner);
  state.counters["baseline_us"] =
      benchmark::Counter(baselineSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["redraw_us"] =
      benchmark::Counter(redrawSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = panSeconds / baselineSeconds;
  state.counters["redraw_ratio"] = redrawSeconds / baselineSeconds;
  state.counters["corner_ratio"] = cornerSeconds / baselineSeconds;
  state.counters["widget_ratio"] = panSeconds / widgetSeconds;
  // How often panning drew the overlay afresh: once, or when it went past the picture kept.
  state.counters["pan_overlay_draws"] = panned.overlayLayer().renders();
  // How often the drags drew the palaces' texts afresh: once each, as the drag began.
  state.counters["drag_label_draws"] =
      placed.overlayLayer().labelRenders() + cornered.overlayLayer().labelRenders();
}
