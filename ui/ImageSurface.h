#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ChartSurface.h"

// The pixels a line along an axis covers under the chart surface's rule: from `from` up to the
// one before `to`; none when the two are the same.
QRect AxisLinePixels(QPoint from, QPoint to) noexcept;

// The chart surface on Qt: an off-screen QImage painted with QPainter, keeping the pixel rules
// of ChartSurface. The picture is made at the screen's pixel density and drawn in logical
// (96 pixels per inch) coordinates, so a chart is sharp on a high-DPI screen and lies where it
// would at 96 dpi. A painter stays open while drawing goes on and is closed when the picture
// is read, so a whole chart costs one begin and one end of painting.
class ImageSurface final : public ChartSurface {
 public:
  // windowText: the initial font colour, the palette's window-text colour.
  explicit ImageSurface(QColor windowText);
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  // Makes the picture anew, white, when it does not have this size (logical pixels) and pixel
  // density yet; an empty size leaves no picture, and drawing on it does nothing.
  void Fit(QSize size, qreal devicePixelRatio);
  bool HasPicture() const noexcept { return !image_.isNull(); }
  // The picture, with all drawing so far in it.
  const QImage& Picture();

  void SetBrushColor(Color color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextAt(int x, int y, std::string_view utf8) override;
  Color FontColor() const override;
  void SetFontColor(Color color) override;
  int FontSize() const override;

 private:
  QPainter* Painter();  // null when there is no picture

  // A text ready to draw: converted, and measured once (measuring shapes the text, which costs
  // as much as drawing it). A chart draws the same few dozen texts over and over.
  struct Prepared {
    QString text;
    int advance = 0;
  };
  const Prepared& Prepare(std::string_view utf8);

  QImage image_;
  std::optional<QPainter> painter_;
  QFont font_;
  QFontMetrics metrics_;  // of font_ on the picture
  QColor brush_ = Qt::white;
  QColor fontColor_;
  QPoint pen_;
  std::unordered_map<std::string, Prepared> prepared_;
};
