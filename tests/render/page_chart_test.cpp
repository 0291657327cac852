#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ChartExport.h"
#include "PageChart.h"

namespace {

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// On paper the chart stands in its whole frame: drawn at one page pixel per picture pixel, its
// left column (x = 0) and its bottom row (y = 471) are lines from corner to corner. The
// window's picture leaves the left side to its panel's bevel, and is unchanged.
TEST(PageChart, DrawsTheWholeOuterFrameWhichTheWindowsPictureLeavesToItsPanel) {
  const loshu::CastChart cast({113, "丙"});
  QImage page(473, 472, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  const QRectF grid = paintPageChart(painter, cast, QSize(472, 471), QRectF(0, 0, 473, 472));
  painter.end();
  EXPECT_EQ(grid, QRectF(0, 0, 472, 472));
  for (int i = 0; i <= 471; ++i) {
    EXPECT_TRUE(Dark(page, 0, i)) << "left side, y = " << i;
    EXPECT_TRUE(Dark(page, i, 471)) << "bottom side, x = " << i;
    EXPECT_TRUE(Dark(page, i, 0)) << "top side, x = " << i;
    EXPECT_TRUE(Dark(page, 471, i)) << "right side, y = " << i;
  }
  const QImage window = chartImage(cast, QSize(472, 471));
  int darkOnTheLeft = 0;
  for (int y = 0; y < 471; ++y) darkOnTheLeft += Dark(window, 0, y) ? 1 : 0;
  EXPECT_LT(darkOnTheLeft, 471 / 2);
}

}  // namespace
