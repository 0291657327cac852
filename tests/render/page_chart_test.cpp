#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "ChartExport.h"
#include "PageChart.h"
#include "Pdf.h"
#include "Translations.h"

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

// On paper each outer palace is named outside its cell, once, as the reader's language names
// a palace: direction and trigram in Chinese; in English the trigram's own name, which holds
// its direction ("SE Xun", never "SE SE Xun"). South up: 巽 離 坤 above, 乾 坎 艮 below, 震
// on the left and 兌 on the right.
TEST(PageChart, NamesEachPalaceOnceInTheReadersWords) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    Language language;
    std::vector<const char*> names;
  } cases[] = {
      {Language::TraditionalChinese,
       {"東南 巽", "南 離", "西南 坤", "西北 乾", "北 坎", "東北 艮"}},
      {Language::English,
       {"SE Xun", "S Li", "SW Kun", "NW Qian", "N Kan", "NE Gen", "E Zhen", "W Dui"}},
  };
  Translations words(Language::TraditionalChinese);
  for (const auto& c : cases) {
    words.change(c.language);
    const QString path = dir.filePath(QStringLiteral("page%1.pdf").arg(int(c.language)));
    {
      QPdfWriter pdf(path);
      QPainter painter(&pdf);
      paintPageChart(painter, loshu::CastChart({113, "丙"}), QSize(472, 471),
                     QRectF(0, 0, pdf.width(), pdf.height()), loshu::ChartStyle::Paper);
    }
    // Read without spaces, which pdftotext keeps or drops by the gap; and with the Kangxi
    // radicals it gives for some glyphs (⾉ for 艮) read as the characters they stand for.
    const QString text = PdfPages(path)
                             .join(QString())
                             .normalized(QString::NormalizationForm_KC)
                             .remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* name : c.names) {
      const QString shown = QString::fromUtf8(name).remove(QLatin1Char(' '));
      EXPECT_EQ(text.count(shown), 1) << name << "\n" << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("SESE"))) << text.toStdString();
  }
}

}  // namespace
