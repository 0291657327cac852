// The deeper readings in the window: the reading line with the robbery and the usable gates,
// each palace's reading in its tooltip and in the words for screen readers, and the stars of
// the day and the hour by the reading when the chart's year is the year now.
#include <gtest/gtest.h>

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QTimeZone>
#include <QToolTip>

#include "ChartExport.h"
#include "ShownWindow.h"

namespace {

class ReadingsWindowTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(window.Open(QDate(2024, 6, 1))); }  // ROC 113, period 9

  void Sit(const char* mountain) {
    window.cm->setCurrentIndex(window.cm->findText(QString::fromUtf8(mountain)));
    ShownWindow::Settle();
  }

  ShownWindow window;
};

// Period 9 sitting 巽: both 9s at 乾, the facing palace, the facing stars of 離 震 乾 6 3 9, so
// the true robbery; of the gates only 坎 (its 5 flies backward by 子 and puts 9 back) is usable.
TEST_F(ReadingsWindowTest, TheReadingNamesTheRobberyAndTheUsableGates) {
  Sit("巽");
  EXPECT_EQ(window.reading->fullText(), QStringLiteral("九運 雙星到向 向星合十 真打劫 正城門坎"));
  Sit("子");
  EXPECT_EQ(window.reading->fullText(), QStringLiteral("九運 雙星到坐 山星反吟"))
      << "no robbery and no usable gate: nothing added";
}

// A building of period 8 with a facing bearing: the reading names the bearing after the period
// (202.5° is 丑山未向兼癸丁, 出卦 on 大空亡), then 替卦, the patterns and the gates, too long for
// one line at the designed width. It reads
// whole on two lines, broken at a space, the window a line taller and the chart's picture still
// 472 x 471, pixel for pixel the chart's PNG of that size.
TEST_F(ReadingsWindowTest, ABearingsLongReadingReadsWholeAtTheDesignedSize) {
  TForm1& form = *window.form;
  ElidedLabel& reading = *window.reading;
  const QSize oneLine = form.size();
  ASSERT_EQ(window.p2->size(), QSize(472, 471));
  ASSERT_EQ(reading.lines(), 1);
  form.model().choosePeriod(8);
  form.chooseFacingBearing(202.5);
  ShownWindow::Settle();
  ASSERT_TRUE(reading.fullText().startsWith(QStringLiteral("八運 丑山未向兼癸丁 出卦 大空亡 → ")))
      << reading.fullText().toStdString();
  ASSERT_GT(reading.fontMetrics().horizontalAdvance(reading.fullText()),
            reading.contentsRect().width())
      << "too long for one line";
  EXPECT_EQ(reading.lines(), 2);
  EXPECT_EQ(reading.text().count(QLatin1Char('\n')), 1);
  EXPECT_EQ(QString(reading.text()).replace(QLatin1Char('\n'), QLatin1Char(' ')),
            reading.fullText());
  EXPECT_TRUE(reading.toolTip().isEmpty()) << "nothing cut";
  EXPECT_EQ(form.size(), oneLine + QSize(0, reading.fontMetrics().lineSpacing()));
  EXPECT_EQ(window.p2->size(), QSize(472, 471));
  window.form->b1Click();
  const QImage png = chartImage(*form.model().cast(), QSize(472, 471));
  EXPECT_EQ(window.p2->picture().image().convertToFormat(QImage::Format_RGB32),
            png.convertToFormat(QImage::Format_RGB32));

  // A short reading again: one line, the window as designed.
  form.chooseFacingBearing(std::nullopt);
  form.model().choosePeriod(0);
  form.model().chooseSitting("子");
  ShownWindow::Settle();
  EXPECT_EQ(reading.lines(), 1);
  EXPECT_EQ(form.size(), oneLine);
  EXPECT_EQ(window.p2->size(), QSize(472, 471));
}

// A reading too long for two lines: the first broken after its last whole word that fits, the
// second cut with an ellipsis, and the whole in the tooltip. One line, as the label was, when
// only one is allowed.
TEST(ElidedReading, BreaksAtASpaceAndCutsTheLastLine) {
  ElidedLabel label(nullptr);
  label.setMostLines(2);
  const QString words = QStringLiteral("甲乙 丙丁 戊己 庚辛 壬癸 子丑 寅卯 辰巳 午未 申酉 戌亥");
  const int width = label.fontMetrics().horizontalAdvance(QStringLiteral("甲乙 丙丁 戊己 "));
  label.resize(width + label.contentsMargins().left() + label.contentsMargins().right(), 40);
  label.setFullText(words);
  EXPECT_EQ(label.lines(), 2);
  const QStringList lines = label.text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("甲乙 丙丁 戊己"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("庚辛"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
  EXPECT_EQ(label.toolTip(), words);

  label.setMostLines(1);
  EXPECT_EQ(label.lines(), 1);
  EXPECT_EQ(label.text(), label.fontMetrics().elidedText(words, Qt::ElideRight, width));
}

// At the designed size the cells are 157 pixels from the top left: 巽 at the top left, 離 in the
// middle of the top row, 乾 at the bottom right. Sitting 子 in period 9: 巽 holds mountain 6
// and facing 3, both dead, its mountain star opposite its home (4 + 6), and it is the 正城門, not
// usable; the centre holds 5 and 4, both dead, and nothing more. The lines after the first give
// the star pairs and what the year brings: 2024 (甲辰) has 太歲 at 辰 in 巽 and its 2 there.
TEST_F(ReadingsWindowTest, APalacesTooltipGivesItsTimelinessLabelsAndGate) {
  Sit("子");
  ASSERT_EQ(window.p2->size(), QSize(472, 471));
  TForm1& form = *window.form;
  const QStringList xun = form.palaceToolTip(QPoint(78, 78)).split(QLatin1Char('\n'));
  EXPECT_EQ(xun.front(),
            QStringLiteral("巽宮：山星6死，向星3死；山星反吟；正城門（巽山）不可用。"));
  EXPECT_TRUE(xun.value(1).startsWith(QStringLiteral("山向 6、3：")))
      << xun.join('|').toStdString();
  EXPECT_TRUE(xun.contains(QStringLiteral("流年：太歲、二黑"))) << xun.join('|').toStdString();
  EXPECT_EQ(form.palaceToolTip(QPoint(157, 157)).section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("中宮：山星5死，向星4死。"));
  EXPECT_EQ(form.palaceToolTip(QPoint(156, 156)), form.palaceToolTip(QPoint(0, 0)))
      << "one cell up to its right and bottom edges";
  EXPECT_TRUE(form.palaceToolTip(QPoint(471, 100)).isEmpty()) << "right of the grid";

  // Through the event a hovering mouse sends.
  const QPoint at(235, 78);
  QHelpEvent hover(QEvent::ToolTip, at, window.p2->mapToGlobal(at));
  QCoreApplication::sendEvent(window.p2, &hover);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), form.palaceToolTip(at));
  EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("離宮：")))
      << QToolTip::text().toStdString();
  QToolTip::hideText();
}

// 標示流年煞 names 2024's afflictions in their palaces on a rose tint: the picture changes, in
// the afflicted cells only (巽 at the top left holds 太歲 and 二黑, and 兌 at the middle right
// 五黃; 離, 乾 hold 三煞 and 歲破), and switching it off gives the designed picture back.
TEST_F(ReadingsWindowTest, MarkingTheYearsAfflictionsChangesOnlyTheirPalaces) {
  QAction* mark = window.form->findChild<QAction*>(QStringLiteral("markAfflictions"));
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->isChecked());
  const QImage plain = window.p2->grab().toImage();
  mark->trigger();
  ShownWindow::Settle();
  EXPECT_TRUE(mark->isChecked());
  const QImage marked = window.p2->grab().toImage();
  ASSERT_EQ(marked.size(), plain.size());
  const auto cellDiffers = [&](int column, int row) {
    for (int y = row * 157; y < (row + 1) * 157 && y < plain.height(); ++y) {
      for (int x = column * 157; x < (column + 1) * 157 && x < plain.width(); ++x) {
        if (plain.pixel(x, y) != marked.pixel(x, y)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(cellDiffers(0, 0)) << "巽";
  EXPECT_TRUE(cellDiffers(2, 1)) << "兌";
  EXPECT_TRUE(cellDiffers(1, 0)) << "離";
  EXPECT_TRUE(cellDiffers(2, 2)) << "乾";
  EXPECT_FALSE(cellDiffers(0, 1)) << "震";
  EXPECT_FALSE(cellDiffers(1, 1)) << "中";
  mark->trigger();
  ShownWindow::Settle();
  EXPECT_EQ(window.p2->grab().toImage(), plain);
}

TEST_F(ReadingsWindowTest, TheScreenReadersHearEachPalacesReading) {
  Sit("子");
  const QString words = window.p2->accessibleDescription();
  EXPECT_TRUE(
      words.contains(QStringLiteral("。山星6死，向星3死；山星反吟；正城門（巽山）不可用。\n")))
      << words.toStdString();
}

// 2026-12-15 10:00 in Asia/Taipei is in ROC 115's flying year: a 癸亥 day, the last of a 陰遁
// half (star 1); its 巳 hour is 丁巳 with star 7. Another year's chart gets no note.
TEST(ReadingsWindowNow, TheReadingsTooltipGivesTodaysStarsWhenTheYearIsNow) {
  ShownWindow window;
  ASSERT_TRUE(window.Open(QDate(2026, 12, 15)));
  const QTimeZone taipei("Asia/Taipei");
  ASSERT_TRUE(taipei.isValid());
  const QDateTime now(QDate(2026, 12, 15), QTime(10, 0), taipei);
  EXPECT_EQ(window.form->readingNote(now, taipei),
            QStringLiteral("今日 癸亥 日星1 陰遁；巳時 丁巳 時星7 陰遁"));
  window.cb->setCurrentIndex(window.cb->findText(QStringLiteral("114")));
  EXPECT_TRUE(window.form->readingNote(now, taipei).isEmpty());
}

}  // namespace
