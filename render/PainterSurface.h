#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ChartSurface.h"

class QPainter;

// The pixels a line along an axis covers under the chart surface's rule: from `from` up to the
// one before `to`; none when the two are the same.
QRect axisLinePixels(QPoint from, QPoint to) noexcept;

// The chart surface on any QPainter: a picture, an SVG or PDF document, a printer. It keeps
// the surface's pixel rules in the painter's logical coordinates and its fonts at 96 pixels per
// inch whatever the device's resolution, so a chart comes out laid out alike everywhere; with
// the painter scaled it is drawn larger as a whole. Fills and lines stand on whole device
// pixels, and every line is the same whole number of them wide, so a chart stays crisp at a
// fractional pixel ratio.
//
// It paints only while a painter is set, and does nothing otherwise; it never opens or ends
// painting itself.
class PainterSurface final : public loshu::ChartSurface {
 public:
  // The font colour starts black: the chart is a sheet of white paper whatever the desktop's
  // theme, so its plain text is black ink in the window, in files and on paper alike.
  PainterSurface();

  // Paints on `painter` from now on, or on nothing when null. An active painter, which must
  // stay active while it is set.
  void setPainter(QPainter* painter);
  // The picture DrawBackdrop draws (a floor plan); none when null.
  void setBackdrop(QImage backdrop);

  void SetBrushColor(loshu::Color color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextAt(int x, int y, std::string_view utf8) override;
  int TextWidth(std::string_view utf8) override;
  loshu::Color FontColor() const override;
  void SetFontColor(loshu::Color color) override;
  int FontSize() const override;
  void SetFontSize(int points) override;
  bool FontBold() const override;
  void SetFontBold(bool bold) override;
  void OutlinePolygon(const std::vector<loshu::SurfacePoint>& corners, loshu::Color color,
                      int width) override;
  void FillPolygon(const std::vector<loshu::SurfacePoint>& corners) override;
  void DrawBackdrop(int left, int top, int right, int bottom) override;

 private:
  void fillOnDevicePixels(const QRect& logical, const QColor& color);
  void useFontFor(QPainter& painter);

  // A text ready to draw: converted, and measured once (measuring shapes the text, which costs
  // as much as drawing it). A chart draws the same few dozen texts over and over.
  struct Prepared {
    QString text;
    int advance = 0;
  };
  const Prepared& prepare(std::string_view utf8);

  QPainter* painter_ = nullptr;
  QImage backdrop_;
  int points_;
  bool bold_ = false;
  QColor brush_ = Qt::white;
  QColor fontColor_;
  QPoint pen_;
  // The font as the current device resolves it, its metrics, and the texts measured with
  // them; made again when the size or the device's resolution changes.
  QFont font_;
  std::optional<QFontMetrics> metrics_;
  int metricsDpi_ = 0;
  bool fontOnPainter_ = false;
  std::unordered_map<std::string, Prepared> prepared_;
};
