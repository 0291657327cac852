// The deeper readings in the files the program writes: the robbery and the gates under each
// page's title, and the day's and hour's stars in the JSON lines of charts looked at a moment.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "ChartExport.h"
#include "Outputs.h"
#include "Pdf.h"

namespace {

// Period 9 sitting 巽: the true robbery, and 坎 the usable gate. Sitting 子: neither.
TEST(ReadingsOnPages, EachPageSaysItsRobberyAndUsableGatesUnderTheTitle) {
  if (!HavePoppler()) GTEST_SKIP() << "no pdftotext to read the pages back";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("charts.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(writePdf(file, loshu::ChartSeries{113, 113, {"巽", "子"}, {}}, QSize(472, 471)),
            QString());
  file.close();
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  const QStringList first = pages[0].split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(first.size(), 2);
  EXPECT_EQ(first[0].trimmed(), QStringLiteral("民國113年 坐巽向乾 九運"));
  EXPECT_EQ(first[1].trimmed(), QStringLiteral("真打劫 正城門坎"));
  EXPECT_FALSE(pages[1].contains(QStringLiteral("打劫")));
  EXPECT_FALSE(pages[1].contains(QStringLiteral("城門")));
}

// Charts looked at 2026-12-15 10:00 in UTC+8: a 癸亥 day with star 1 in 陰遁, and its 巳 hour,
// 丁巳, with star 7. Without a time of day only the day.
TEST(ReadingsInJson, ChartsLookedAtAMomentCarryTheDayAndTheHour) {
  const loshu::UtcSeconds tenOclock = loshu::UtcMidnight({2026, 12, 15}) + 2 * 3600;
  for (const bool hasTime : {true, false}) {
    loshu::ChartSeries charts{115, 115, {"子", "午"}, {}};
    charts.moment = tenOclock;
    charts.zone = loshu::FixedOffset(8 * 3600);
    charts.timeOfDay = hasTime;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_EQ(outputOf(OutputFormat::Json).write(out, charts, QSize(472, 471)), QString());
    const QList<QByteArray> lines = out.data().split('\n');
    ASSERT_EQ(lines.size(), 3);  // two lines and the end
    for (int i = 0; i < 2; ++i) {
      QJsonParseError error;
      const QJsonObject chart = QJsonDocument::fromJson(lines[i], &error).object();
      ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
      EXPECT_EQ(chart["day"].toObject(), (QJsonObject{{"ganzhi", QStringLiteral("癸亥")},
                                                      {"star", 1},
                                                      {"dun", QStringLiteral("陰遁")}}));
      if (hasTime) {
        EXPECT_EQ(chart["hour"].toObject(),
                  (QJsonObject{{"ganzhi", QStringLiteral("丁巳")}, {"star", 7}}));
      } else {
        EXPECT_FALSE(chart.contains(QStringLiteral("hour")));
      }
    }
  }
}

}  // namespace
