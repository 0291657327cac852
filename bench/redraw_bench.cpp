#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTimeZone>
#include <chrono>
#include <vector>

#include "CastChart.h"
#include "ChartFont.h"
#include "ChartImage.h"
#include "Colors.h"
#include "Layout.h"
#include "LoPan.h"
#include "PainterSurface.h"
#include "Redraw.h"
#include "benchmarks.h"
#include "mainform.h"

namespace {

QImage At96Dpi(QImage image) {
  image.setDotsPerMeterX(kDotsPerMeterAtChartDpi);
  image.setDotsPerMeterY(kDotsPerMeterAtChartDpi);
  return image;
}

// The QPainter calls of one redraw, written down once: rectangles to fill (the clear, the
// lines, the text backgrounds) and texts to draw.
struct Call {
  QRect fill;
  QColor fillColor;
  QString text;  // empty: a fill only
  QPoint baseline;
  QColor textColor;
};

// A chart surface that writes the calls down instead of making them.
class CallRecorder final : public loshu::ChartSurface {
 public:
  std::vector<Call> calls;

  void SetBrushColor(loshu::Color c) override { brush_ = toQColor(c); }
  void FillRect(int left, int top, int right, int bottom) override {
    calls.push_back({QRect(left, top, right - left, bottom - top), brush_, {}, {}, {}});
  }
  void MoveTo(int x, int y) override { pen_ = QPoint(x, y); }
  void LineTo(int x, int y) override {  // the chart's lines run along an axis
    calls.push_back({axisLinePixels(pen_, QPoint(x, y)), Qt::black, {}, {}, {}});
    pen_ = QPoint(x, y);
  }
  void TextAt(int x, int y, std::string_view utf8) override {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    calls.push_back({QRect(x, y, metrics_.horizontalAdvance(text), metrics_.height()), brush_, text,
                     QPoint(x, y + metrics_.ascent()), fontColor_});
  }
  int TextWidth(std::string_view utf8) override {
    return metrics_.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }
  loshu::Color FontColor() const override { return toChartColor(fontColor_); }
  void SetFontColor(loshu::Color c) override { fontColor_ = toQColor(c); }
  int FontSize() const override { return points_; }
  void SetFontSize(int points) override {
    points_ = points;
    QFont font = chartFont();
    font.setPointSize(points);
    metrics_ = QFontMetrics(font, &probe_);
  }
  bool FontBold() const override { return bold_; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  // A chart draws none of a plan's shapes.
  void OutlinePolygon(const std::vector<loshu::SurfacePoint>&, loshu::Color, int) override {}
  void FillPolygon(const std::vector<loshu::SurfacePoint>&) override {}
  void DrawBackdrop(int, int, int, int) override {}

 private:
  QImage probe_ = At96Dpi(QImage(1, 1, QImage::Format_RGB32));
  int points_ = loshu::kDesignedFontSize;
  bool bold_ = false;
  QFontMetrics metrics_{chartFont(), &probe_};
  QColor brush_ = Qt::white;
  QColor fontColor_ = Qt::black;
  QPoint pen_;
};

std::vector<Call> CallsOfOneRedraw(QSize size) {
  CallRecorder recorder;
  loshu::Redraw(recorder, loshu::CastChart({113, "丙", {}}), size.width(), size.height());
  return recorder.calls;
}

}  // namespace

// The floor under a redraw: the same painting with nothing else to do.
void PaintCalls(QImage& image, const QFont& font, const std::vector<Call>& calls) {
  QPainter painter(&image);
  painter.setFont(font);
  for (const Call& call : calls) {
    painter.fillRect(call.fill, call.fillColor);
    if (call.text.isEmpty()) continue;
    painter.setPen(call.textColor);
    painter.drawText(call.baseline, call.text);
  }
  painter.end();
  benchmark::DoNotOptimize(image.constBits());
}

// The window's own redraw with its image at `size`, and its baseline, the same QPainter calls
// written straight out, timed in turns within every iteration (which goes first alternates),
// so that both meet the same moments of a shared machine. The benchmark's time is the
// redraw's; "ratio" is redraw time over baseline time.
void BM_Redraw(benchmark::State& state, QSize size) {
  const QTimeZone taipei(QByteArrayLiteral("Asia/Taipei"));
  // ROC 113, sitting 丙, as CallsOfOneRedraw draws.
  TForm1 form(QDateTime(QDate(2024, 6, 1), QTime(12, 0), taipei), taipei);
  form.show();
  QCoreApplication::processEvents();
  ChartImage* p2 = form.findChild<ChartImage*>(QStringLiteral("p2"));
  if (p2 == nullptr) {
    state.SkipWithError("the window has no chart image");
    return;
  }
  // The window around the image is whatever its layout makes it (the menu bar, the panels,
  // the bevel, the reading): grow or shrink the window by what the image lacks, until it fits.
  for (int attempt = 0; attempt < 3 && p2->size() != size; ++attempt) {
    form.resize(form.size() + size - p2->size());
    QCoreApplication::processEvents();
  }
  if (p2->size() != size) {
    state.SkipWithError("the image did not take the size asked for");
    return;
  }
  const std::vector<Call> calls = CallsOfOneRedraw(size);
  QImage image = At96Dpi(QImage(size, QImage::Format_RGB32));
  QFont font = chartFont();
  font.setPointSize(loshu::LayoutFor(size.width(), size.height()).fontSize);

  using Clock = std::chrono::steady_clock;
  const auto redraw = [&] {
    const auto start = Clock::now();
    form.b1Click();
    benchmark::DoNotOptimize(p2->picture().image().constBits());
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto baseline = [&] {
    const auto start = Clock::now();
    PaintCalls(image, font, calls);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double redrawSeconds = 0;
  double baselineSeconds = 0;
  bool redrawFirst = true;
  for (auto _ : state) {
    double own = 0;
    if (redrawFirst) {
      own = redraw();
      baselineSeconds += baseline();
    } else {
      baselineSeconds += baseline();
      own = redraw();
    }
    redrawFirst = !redrawFirst;
    redrawSeconds += own;
    state.SetIterationTime(own);
  }
  state.counters["baseline_us"] =
      benchmark::Counter(baselineSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = redrawSeconds / baselineSeconds;
}

void BM_BuildAndFly(benchmark::State& state) {
  const loshu::ChartChoice choice{113, "丙", {}};
  for (auto _ : state) {
    const loshu::CastChart cast(choice);
    benchmark::DoNotOptimize(cast.chart().Palaces[5].FacingStar);
  }
}
