#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <map>

#include "CaseChoice.h"
#include "ChartExport.h"
#include "ChartFont.h"
#include "ClientCase.h"
#include "ClientReport.h"
#include "PageChart.h"
#include "Pdf.h"
#include "Translations.h"

namespace {

// A building facing 202.4°, built on 1 June 2005, looked at on 1 June 2026 in Taipei.
//  - Facing 202.4° sits at 22.4°: 癸 (centre 15°), 7.4° clockwise, leaning into 丑 of the next
//    trigram (出卦, 替卦 called for) within 1.5° of the 坎/艮 boundary (大空亡); the facing 丁
//    leans into 未.
//  - 2005 lies in period 8 (2004 to 2024). Period 8 in the centre puts 4 in the sitting palace
//    (north) and 3 in the facing palace (south). 替卦: 癸's column in 巽 is 巳 (6, yang:
//    forward), in 震 乙 (2, yin: backward). The facing plate, 2 flown backward, makes 10 with
//    the period plate in every palace (向星合十); the period's own 8 lands west and north-east,
//    on neither the sitting nor the facing; no plate has 5 in the centre (no 伏吟 or 反吟).
//  - Flying year 2026 (ROC 115) is a 午 year: its 寅月 has 八白 in the centre, one less each
//    month. 1 June lies in 巳月 (立夏 5 May to 芒種 5 or 6 June).
class ClientReport : public testing::Test {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(taipei.isValid());
    clientCase.client = QStringLiteral("王小明");
    clientCase.site = QStringLiteral("台北市大安區仁愛路一段");
    clientCase.orientation = FacingBearing{202.4};
    clientCase.built = QDate(2005, 6, 1);
    clientCase.notes = QStringLiteral("大門在東南，巳方有路沖");
  }

  // The report's pages as pdftotext reads them, and their count.
  QStringList pages(const QString& name) { return PdfPages(written(name)); }

  // The report written to `name` in the test's folder; its path.
  QString written(const QString& name) {
    QBuffer pdf;
    EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
    EXPECT_EQ(writeClientReport(pdf, clientCase, choiceOf(clientCase, now, taipei), now),
              QString());
    EXPECT_TRUE(pdf.data().startsWith("%PDF-"));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(SavedAs(pdf.data(), path));
    count = PdfPageCount(path);
    return path;
  }

  static QString withoutSpace(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
  }

  QTemporaryDir dir;
  const QTimeZone taipei{"Asia/Taipei"};
  QDateTime now{QDate(2026, 6, 1), QTime(12, 0), taipei};
  ClientCase clientCase;
  int count = 0;
};

// The bearing lies in 大空亡, so after the notes the report sets the charts of 癸 and of 丑 side
// by side under the notes on the second page, before the palaces' table on the third.
TEST_F(ClientReport, NamesTheClientSiteDateAndChartAndReadsItInWords) {
  const QStringList read = pages(QStringLiteral("report.pdf"));
  EXPECT_EQ(count, 3);
  ASSERT_EQ(read.size(), 3);
  EXPECT_TRUE(withoutSpace(read[1]).contains(QString::fromUtf8("請重新量度")));
  const QString whole = withoutSpace(read.join(QString()));
  for (const char* words : {"向度在大空亡線上（癸、丑之間）", "請重新量度",
                            "民國115年坐癸向丁八運替卦", "民國115年坐丑向未八運"}) {
    EXPECT_TRUE(whole.contains(QString::fromUtf8(words))) << words << "\n" << whole.toStdString();
  }
  // The chart and the reading's start on the first page, the rest of the reading, the months and
  // the notes on the second.
  const QString page = withoutSpace(read[0] + read[1]);
  for (const char* words : {
           "客戶：王小明",
           "地址：台北市大安區仁愛路一段",
           "報告日期：2026-06-01",
           "民國115年坐癸向丁八運替卦",
           "元運：八運（依建造日期2005-06-01）",
           "坐向：向202.4°，坐22.4°，坐癸向丁，離中線+7.4°，坐癸兼丑、向丁兼未（出卦），犯大空亡",
           "替卦：用（兼出卦，須用替卦）",
           "格局：向星合十",
           "圖例：每宮中間上排兩個粗體大字，左為山星、右為向星；下排方框內為年星（紅），"
           "中文數字為運星（藍）；外圈灰色小字為十二個月的月星，由左下角寅月起順時針。"
           "格外寫的是各宮的方位與卦名。",
           "備註",
           "大門在東南，巳方有路沖",
       }) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words << "\n"
                                                         << read.front().toStdString();
  }
  // The chart itself: its trigrams, drawn as text.
  for (const char* trigram : {"坎", "坤", "震", "巽", "乾", "兌", "艮", "離"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(trigram))) << trigram;
  }
}

// The height poppler gives a digit of the chart's font at 9 points: a one-page PDF of our own.
double NinePointHeight(const QString& path) {
  {
    QPdfWriter pdf(path);
    QPainter painter(&pdf);
    QFont font = chartFont();
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.drawText(QPointF(1000, 1000), QStringLiteral("9"));
  }
  const PdfPageWords read = PdfWordsOf(path, 1);
  return read.words.size() == 1 ? read.words.front().height() : 0;
}

bool IsDigitStar(const QString& text) {
  return text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9');
}

// The fixture's chart, south up, cell by cell from the top left (巽 離 坤 / 震 中 兌 / 艮 坎
// 乾): the mountain, facing and year stars above, and the period star, period 8 flown forward
// from the centre (坎 4, 坤 5, 震 6, 巽 7, 中 8, 乾 9, 兌 1, 艮 2, 離 3).
struct CellStars {
  const char* name;
  int mountain;
  int facing;
  int year;
  const char* period;
};
// clang-format off
constexpr std::array<CellStars, 9> kCells{{
    {"巽", 5, 3, 9, "七"}, {"離", 1, 7, 5, "三"}, {"坤", 3, 5, 7, "五"},
    {"震", 4, 4, 8, "六"}, {"中", 6, 2, 1, "八"}, {"兌", 8, 9, 3, "一"},
    {"艮", 9, 8, 4, "二"}, {"坎", 2, 6, 6, "四"}, {"乾", 7, 1, 2, "九"},
}};
// clang-format on

// Read from the page's words alone, as a grey print shows them: no colour. The chart's stars are
// the page's only words of one digit. They spread over at least 60% of the page's width, every one
// at least 9 points high; in each cell the two largest stand side by side, clearly apart (the
// mountain star left, the facing star right), the year star is the next largest, below them,
// and the twelve month stars are the smallest; the period star is the cell's one numeral.
TEST_F(ClientReport, DrawsTheChartLargeWithItsStarsToldApartWithoutColour) {
  const double nine = NinePointHeight(dir.filePath(QStringLiteral("nine.pdf")));
  ASSERT_GT(nine, 0);
  const PdfPageWords page = PdfWordsOf(written(QStringLiteral("legible.pdf")), 1);
  ASSERT_GT(page.width, 0);
  std::vector<PdfWord> digits;
  std::vector<PdfWord> numerals;
  for (const PdfWord& word : page.words) {
    if (IsDigitStar(word.text)) digits.push_back(word);
    if (word.text.size() == 1 && QStringLiteral("一二三四五六七八九").contains(word.text)) {
      numerals.push_back(word);
    }
  }
  ASSERT_EQ(digits.size(), 9u * 15u);  // twelve months, the mountain, facing and year stars
  ASSERT_EQ(numerals.size(), 9u);
  double left = page.width, right = 0, top = page.height, bottom = 0;
  for (const PdfWord& word : digits) {
    left = std::min(left, word.left);
    right = std::max(right, word.right);
    top = std::min(top, word.top);
    bottom = std::max(bottom, word.bottom);
    EXPECT_GE(word.height(), 0.99 * nine) << word.text.toStdString();
  }
  EXPECT_GE(right - left, 0.6 * page.width);
  for (const PdfWord& word : numerals) EXPECT_GE(word.height(), 0.99 * nine);

  const auto cellOf = [&](const PdfWord& word) {
    const double x = (word.left + word.right) / 2;
    const double y = (word.top + word.bottom) / 2;
    const int column = std::clamp(static_cast<int>(3 * (x - left) / (right - left)), 0, 2);
    const int row = std::clamp(static_cast<int>(3 * (y - top) / (bottom - top)), 0, 2);
    return row * 3 + column;
  };
  std::map<int, std::vector<PdfWord>> byCell;
  for (const PdfWord& word : digits) byCell[cellOf(word)].push_back(word);
  std::map<int, std::vector<PdfWord>> numeralsByCell;
  for (const PdfWord& word : numerals) numeralsByCell[cellOf(word)].push_back(word);
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    const CellStars& cell = kCells[i];
    SCOPED_TRACE(cell.name);
    std::vector<PdfWord> stars = byCell[static_cast<int>(i)];
    ASSERT_EQ(stars.size(), 15u);
    std::stable_sort(stars.begin(), stars.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.height() > b.height(); });
    PdfWord first = stars[0];
    PdfWord second = stars[1];
    if (second.left < first.left) std::swap(first, second);
    EXPECT_NEAR(first.height(), second.height(), 0.1);
    EXPECT_NEAR(first.top, second.top, 0.5);
    EXPECT_EQ(first.text.toInt(), cell.mountain);
    EXPECT_EQ(second.text.toInt(), cell.facing);
    EXPECT_GE(second.left - first.right, 1.5 * first.width())
        << "the mountain and facing stars run together";
    const PdfWord& year = stars[2];
    EXPECT_EQ(year.text.toInt(), cell.year);
    EXPECT_LT(year.height(), first.height() - 0.5);
    EXPECT_GT(year.top, first.top);
    for (std::size_t m = 3; m < stars.size(); ++m) {
      EXPECT_LT(stars[m].height(), year.height() - 0.5) << "month star " << m - 2;
    }
    ASSERT_EQ(numeralsByCell[static_cast<int>(i)].size(), 1u);
    EXPECT_EQ(numeralsByCell[static_cast<int>(i)].front().text, QString::fromUtf8(cell.period));
  }
}

// The 節 of 2026 and January 2027 as published, in Taipei's time (UTC+8): 立春 4 Feb 04:02,
// 驚蟄 5 Mar 21:59, 清明 5 Apr 02:40, 立夏 5 May 19:49, 小暑 7 Jul 09:57, 立秋 7 Aug 19:43,
// 白露 7 Sep 22:41, 寒露 8 Oct 14:29, 立冬 7 Nov 17:52, 大雪 7 Dec 10:52, 小寒 5 Jan 22:10.
// 芒種 falls within minutes of midnight, so only its row is checked.
TEST_F(ClientReport, ListsTheTwelveMonthsWithTheirTermsLocalTimesAndCentreStars) {
  const QStringList read = pages(QStringLiteral("months.pdf"));
  ASSERT_GE(read.size(), 2);
  const QString all = read.join(QString());
  struct Month {
    const char* branch;
    const char* term;
    const char* time;  // empty: not checked
    const char* star;
  };
  const Month months[] = {
      {"寅", "立春", "2026-02-04 04:02", "八白"},
      {"卯", "驚蟄", "2026-03-05 21:59", "七赤"},
      {"辰", "清明", "2026-04-05 02:40", "六白"},
      {"巳", "立夏", "2026-05-05 19:49", "五黃"},
      {"午", "芒種", "", "四綠"},
      {"未", "小暑", "2026-07-07 09:57", "三碧"},
      {"申", "立秋", "2026-08-07 19:43", "二黑"},
      {"酉", "白露", "2026-09-07 22:41", "一白"},
      {"戌", "寒露", "2026-10-08 14:29", "九紫"},
      {"亥", "立冬", "2026-11-07 17:52", "八白"},
      {"子", "大雪", "2026-12-07 10:52", "七赤"},
      {"丑", "小寒", "2027-01-05 22:10", "六白"},
  };
  for (const Month& month : months) {
    const QString time =
        *month.time ? QString::fromUtf8(month.time) : QStringLiteral("2026-06-0[56] \\d\\d:\\d\\d");
    const QRegularExpression row(QStringLiteral("%1月\\s+%2\\s+%3\\s+%4(\\s+◀ 本月)?")
                                     .arg(QString::fromUtf8(month.branch),
                                          QString::fromUtf8(month.term), time,
                                          QString::fromUtf8(month.star)));
    const QRegularExpressionMatch match = row.match(all);
    ASSERT_TRUE(match.hasMatch()) << month.branch << "\n" << all.toStdString();
    // Only the month holding 1 June is marked.
    EXPECT_EQ(match.hasCaptured(1), std::string_view(month.branch) == "巳") << month.branch;
  }
}

// 立春 2027 falls at 09:46 in Taipei: on that morning the old year's 丑月 still holds, so the
// report gives the minute. ROC 116 leaves 2 by 3, so its 寅月 has 五黃 in the centre.
TEST_F(ClientReport, GivesTheMinuteOfTheSpringTermOf2027) {
  now = QDateTime(QDate(2027, 3, 1), QTime(12, 0), taipei);
  const QString all = pages(QStringLiteral("2027.pdf")).join(QString());
  EXPECT_TRUE(
      all.contains(QRegularExpression(QStringLiteral("寅月\\s+立春\\s+2027-02-04 09:46\\s+五黃"))))
      << all.toStdString();
}

// 寒露 2024 fell at 18:59:51 UTC, 23:59:51 in Karachi (UTC+5 all year): its minute rounds to
// midnight, but the month turns on 7 October there, and the row says so.
TEST_F(ClientReport, KeepsATermInItsDaysLastHalfMinuteOnThatDay) {
  now = QDateTime(QDate(2024, 6, 1), QTime(12, 0), QTimeZone("Asia/Karachi"));
  const QString all = pages(QStringLiteral("karachi.pdf")).join(QString());
  EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("戌月\\s+寒露\\s+2024-10-07 23:59"))))
      << all.toStdString();
}

// Every page of a report longer than one carries its number and the count at its foot.
TEST_F(ClientReport, NumbersEveryPage) {
  const QStringList read = pages(QStringLiteral("numbered.pdf"));
  ASSERT_EQ(read.size(), count);
  ASSERT_GE(count, 2);
  for (int i = 0; i < count; ++i) {
    EXPECT_TRUE(
        withoutSpace(read[i]).endsWith(QStringLiteral("第%1頁（共%2頁）").arg(i + 1).arg(count)))
        << read[i].toStdString();
  }
}

TEST_F(ClientReport, SaysWhyItsPeriodSittingAndReplacementAreWhatTheyAre) {
  clientCase.orientation = SittingMountain{QStringLiteral("子")};
  clientCase.built = NatalPeriod{7};
  clientCase.replacement = true;
  const QString page = withoutSpace(pages(QStringLiteral("sitting.pdf")).value(0));
  EXPECT_TRUE(page.contains(QStringLiteral("元運：七運（依指定的元運）"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("坐向：坐子向午（依所選山向，未量度數）")));
  EXPECT_TRUE(page.contains(QStringLiteral("替卦：用（手動選定")));

  clientCase.built = std::monostate{};
  clientCase.replacement.reset();
  const QString year = withoutSpace(pages(QStringLiteral("year.pdf")).value(0));
  EXPECT_TRUE(year.contains(QStringLiteral("元運：九運（依流年民國115年）")));
  EXPECT_TRUE(year.contains(QStringLiteral("替卦：不用（未量度數，用下卦）")));
}

// The flying year 2026 (ROC 115) is in period 9, which a case with no date or period follows.
// Sitting 巽, facing 乾, has 真打劫 in period 9; sitting 子, facing 午, has no robbery, and
// neither of its gates (巽 and 坤) brings the 9 back.
TEST_F(ClientReport, NamesTheRobberyAndTheUsableGates) {
  clientCase.built = std::monostate{};
  clientCase.orientation = SittingMountain{QStringLiteral("巽")};
  const QString robbery = withoutSpace(pages(QStringLiteral("robbery.pdf")).value(0));
  EXPECT_TRUE(robbery.contains(QStringLiteral("打劫與城門：真打劫"))) << robbery.toStdString();
  clientCase.orientation = SittingMountain{QStringLiteral("子")};
  const QString none = withoutSpace(pages(QStringLiteral("none.pdf")).value(0));
  EXPECT_TRUE(none.contains(QStringLiteral("打劫與城門：無"))) << none.toStdString();
}

struct BearingWordsCase {
  double facing;
  const char* words;  // the whole line, up to the plain words after it
};

// The void lies more than 6° off a mountain's centre line, within 1.5° of its edge. Sitting 3.0°
// is 子, 3° off: no lean. 5.0° leans into 癸 (past 4.5°), both yin (同陰陽), short of the void.
// 7.0° lies 0.5° from the 子/癸 line inside 坎: 小空亡. 22.4° lies 0.1° from the 癸/丑 line
// between 坎 and 艮: 大空亡.
TEST_F(ClientReport, SaysWhetherTheBearingFallsInTheMinorOrTheMajorVoid) {
  const BearingWordsCase cases[] = {
      {183.0, "坐向：向183.0°，坐3.0°，坐子向午，離中線+3.0°，不兼白話："},
      {185.0, "坐向：向185.0°，坐5.0°，坐子向午，離中線+5.0°，坐子兼癸、向午兼丁（同陰陽）白話："},
      {187.0,
       "坐向：向187.0°，坐7.0°，坐子向午，離中線+7.0°，坐子兼癸、向午兼丁（同陰陽），犯小空亡"
       "白話："},
      {202.4,
       "坐向：向202.4°，坐22.4°，坐癸向丁，離中線+7.4°，坐癸兼丑、向丁兼未（出卦），犯大空亡"
       "白話："},
  };
  for (const BearingWordsCase& c : cases) {
    SCOPED_TRACE(c.words);
    clientCase.orientation = FacingBearing{c.facing};
    const QString page = withoutSpace(pages(QStringLiteral("void.pdf")).value(0));
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.words))) << page.toStdString();
  }
}

// The fixture's chart, palace by palace (mountain, facing, year): the 替卦 mountain plate flies 6
// forward from the centre, the facing plate 2 backward, and 2026's year plate 1 forward:
// 坎 2 6 6, 坤 3 5 7, 震 4 4 8, 巽 5 3 9, 中 6 2 1, 乾 7 1 2, 兌 8 9 3, 艮 9 8 4, 離 1 7 5. So the
// named pairs are 穿心煞 (3, 7 in 坤), 一六共宗 (中), 二七同道 (乾), 三八為朋 (兌) and 四九為友
// (艮), all of a mountain star with the year's; no 2 meets a 5 or a 3, no 6 a 7 or a 9, no 1 a 4.
// 2026 is a 午 year: 太歲 午 in 離, 歲破 子 in 坎, 三煞 亥子丑 in the north, the year's 5 in 離 and
// its 2 in 乾. A woman born on 1980-05-01 has 命卦 4 and 生氣 in 坎; a man born on 1980-02-01,
// before 立春, belongs to 1979: 命卦 3. With three people, the charts of the void move to the
// third page, and the palaces' table to the fourth.
TEST_F(ClientReport, ReadsTheAfflictionsThePairsAndTheOccupants) {
  clientCase.occupants = {
      {QStringLiteral("林美華"), QStringLiteral("1980-05-01"), loshu::Sex::Female},
      {QStringLiteral("王大明"), QStringLiteral("1980-02-01T08:00"), loshu::Sex::Male},
      {QStringLiteral("王小華"), QStringLiteral("2010-09-12"), loshu::Sex::Female}};
  const QStringList read = pages(QStringLiteral("readings.pdf"));
  EXPECT_EQ(count, 4);
  const QString all = withoutSpace(read.join(QString()));
  for (const char* words :
       {"太歲午（離）", "歲破子（坎）", "三煞亥子丑（坎）", "五黃離", "二黑乾", "穿心煞",
        "一六共宗", "二七同道", "三八為朋", "四九為友", "林美華1980-05-01女4東四命生氣坎北",
        "王大明1980-02-0108:00男3東四命", "王小華"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(words))) << words << "\n" << all.toStdString();
  }
  for (const char* absent : {"二五交加", "鬥牛煞", "交劍煞", "火燒天門", "一四同宮"}) {
    EXPECT_FALSE(all.contains(QString::fromUtf8(absent))) << absent;
  }
  // The charts of the void stand before the palaces' table, which keeps its nine rows together on
  // the last page.
  ASSERT_EQ(read.size(), 4);
  EXPECT_TRUE(withoutSpace(read[2]).contains(QString::fromUtf8("請重新量度")));
  EXPECT_TRUE(withoutSpace(read.back()).startsWith(QStringLiteral("各宮星組與化解")));
  for (const char* palace :
       {"坎北", "坤西南", "震東", "巽東南", "乾西北", "兌西", "艮東北", "離南"}) {
    EXPECT_TRUE(withoutSpace(read.back()).contains(QString::fromUtf8(palace))) << palace;
  }
}

struct UpCase {
  const char* sitting;
  loshu::Orientation orientation;
  const char* sentence;
  const char* top;     // the names above the grid, left to right
  const char* bottom;  // and below it
};

// The ring clockwise from north is 坎 艮 震 巽 離 坤 兌 乾, and the grid keeps it clockwise
// however it is turned. Sitting 坤 (south-west) faces 艮 (north-east): facing up puts 艮 at the
// top centre, 坎 left of it and 震 right of it, and 坤 at the bottom centre with 兌 left of it.
TEST_F(ClientReport, NamesEachPalaceByDirectionAndSaysWhichWayIsUp) {
  const UpCase cases[] = {
      {"子", loshu::Orientation::SouthUp, "圖的上方是南方（南方在上，羅盤圖的慣例）",
       "東南巽南離西南坤", "東北艮北坎西北乾"},
      {"子", loshu::Orientation::NorthUp, "圖的上方是北方（北方在上）", "西北乾北坎東北艮",
       "西南坤南離東南巽"},
      {"坤", loshu::Orientation::FacingUp, "圖的上方是房子面向的東北方（向首在上）",
       "北坎東北艮東震", "西兌西南坤南離"},
      {"坤", loshu::Orientation::SittingUp, "圖的上方是房子背靠的西南方（坐山在上）",
       "南離西南坤西兌", "東震東北艮北坎"},
  };
  for (const UpCase& c : cases) {
    SCOPED_TRACE(c.sentence);
    clientCase.orientation = SittingMountain{QString::fromUtf8(c.sitting)};
    clientCase.chartOrientation = c.orientation;
    const QString page = withoutSpace(pages(QStringLiteral("up.pdf")).value(0));
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.sentence))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.top))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.bottom))) << page.toStdString();
  }
}

struct PlainCase {
  double facing;
  const char* words;
};

// The bearings of the void's test above in plain words, one on 午's centre line (180°) and one
// anticlockwise of it: facing 176.0° lies 4.0° anticlockwise, short of a lean.
TEST_F(ClientReport, SaysWhatTheBearingMeansInPlainWords) {
  const PlainCase cases[] = {
      {180.0,
       "白話：房子背靠北方的子山，面向南方的午山；向度正在午山的中線上，不算兼向，"
       "照一般的下卦排盤。"},
      {183.0,
       "白話：房子背靠北方的子山，面向南方的午山；向度比午山的中線順時針偏了3.0°，偏得不多，"
       "不算兼向，照一般的下卦排盤。"},
      {176.0,
       "白話：房子背靠北方的子山，面向南方的午山；向度比午山的中線逆時針偏了4.0°，偏得不多，"
       "不算兼向，照一般的下卦排盤。"},
      {185.0,
       "白話：房子背靠北方的子山，面向南方的午山；向度比午山的中線順時針偏了5.0°，偏得較多，"
       "已靠向隔壁的丁山（術語叫「兼丁」），兩山陰陽相同（同陰陽），一般仍照下卦排盤。"},
      {187.0,
       "順時針偏了7.0°，偏得較多，已靠向隔壁的丁山（術語叫「兼丁」），兩山陰陽相同（同陰陽），"
       "一般仍照下卦排盤。這個向度貼近同一卦兩山的交界線（小空亡），請重新量度確認。"},
      {202.4,
       "白話：房子背靠北方的癸山，面向南方的丁山；向度比丁山的中線順時針偏了7.4°，偏得較多，"
       "已靠向隔壁的未山（術語叫「兼未」），而且未山屬於另一卦（出卦），所以要改用替卦排盤。"
       "這個向度貼近兩卦的交界線（大空亡），兩邊的盤都說不準，請重新量度確認。"},
  };
  for (const PlainCase& c : cases) {
    SCOPED_TRACE(c.facing);
    clientCase.orientation = FacingBearing{c.facing};
    const QString page = withoutSpace(pages(QStringLiteral("plain.pdf")).value(0));
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.words))) << page.toStdString();
  }
  // A mountain picked without a bearing has nothing to explain.
  clientCase.orientation = SittingMountain{QStringLiteral("子")};
  EXPECT_FALSE(withoutSpace(pages(QStringLiteral("plain.pdf")).join(QString()))
                   .contains(QStringLiteral("白話")));
}

// The fixture's building is of period 8 and its year, 2026, of period 9: its 向星合十 is read on
// the period-8 chart, whose own star 8 is 退 in period 9 (the one before). Built in 2025 it is of
// period 9 like its year, and nothing is noted.
TEST_F(ClientReport, NotesWhenThePatternsBelongToAnEarlierPeriod) {
  const QString old = withoutSpace(pages(QStringLiteral("period8.pdf")).join(QString()))
                          .remove(QRegularExpression(QStringLiteral("第\\d頁（共\\d頁）")));
  EXPECT_TRUE(old.contains(QStringLiteral(
      "注意：以上格局是依房子本身的八運盤看的；現在已是九運，八運的當旺星8到了九運屬「退」氣，"
      "這些格局的吉凶已不如當運時，例如八運的旺山旺向到了九運不再代表現在大旺。")))
      << old.toStdString();
  clientCase.built = QDate(2025, 6, 1);
  const QString now9 = withoutSpace(pages(QStringLiteral("period9.pdf")).join(QString()));
  EXPECT_TRUE(now9.contains(QStringLiteral("元運：九運"))) << now9.toStdString();
  EXPECT_FALSE(now9.contains(QStringLiteral("注意：以上格局")));
}

// An address of nine parts is longer than the page is wide at the text's size: its line is
// made smaller until it fits, and reads whole (a character past the page's edge is not read).
TEST_F(ClientReport, ShrinksALongLineToFitAndItReadsWhole) {
  clientCase.site = QStringLiteral(
      "中華民國臺灣省新北市板橋區文化路二段一百八十二巷三十七弄二十號五樓之三"
      "（遠東百貨公司旁邊大樓管理委員會代收信件）板橋第一國際商業辦公大樓東側大門入口");
  const QString page = withoutSpace(pages(QStringLiteral("address.pdf")).value(0));
  EXPECT_TRUE(page.contains(QStringLiteral("地址：") + clientCase.site)) << page.toStdString();
}

// Three thousand characters of notes do not fit under the months: they go on on a third page,
// whole, and the first page still holds the chart and its reading.
TEST_F(ClientReport, GoesOnOnASecondPageWithLongNotes) {
  QString notes;
  for (int i = 1; i <= 60; ++i) {
    notes += QStringLiteral("第%1條：明堂開闊，來水自東南方流入，宜保持門前清潔。\n")
                 .arg(i, 2, 10, QLatin1Char('0'));
  }
  clientCase.notes = notes;
  const QStringList read = pages(QStringLiteral("long.pdf"));
  // The charts of the void then stand on a page of their own, before the palaces' table.
  EXPECT_EQ(count, 5);
  ASSERT_EQ(read.size(), 5);
  EXPECT_TRUE(withoutSpace(read[3]).contains(QString::fromUtf8("請重新量度")));
  EXPECT_TRUE(withoutSpace(read[0]).contains(QStringLiteral("格局：向星合十")));
  EXPECT_TRUE(read[1].contains(QStringLiteral("第01條")));
  EXPECT_TRUE(read[2].contains(QStringLiteral("第60條")));
  EXPECT_TRUE(withoutSpace(read.back()).startsWith(QStringLiteral("各宮星組與化解")));
  const QString all = withoutSpace(read.join(QString()));
  for (int i = 1; i <= 60; ++i) {
    EXPECT_TRUE(all.contains(QStringLiteral("第%1條：明堂開闊").arg(i, 2, 10, QLatin1Char('0'))))
        << i;
  }
}

// On every page of a chart PDF, under the chart: its reading and the legend.
TEST(PdfPages, CarryTheReadingAndTheLegendUnderEveryChart) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The chart of the report above, twice: ROC 115 and 116, sitting 癸, period 8, 替卦; the
  // year does not change its period, mountain and facing stars.
  const loshu::ChartSeries charts{115, 116, {"癸"}, {8, true}};
  QBuffer pdf;
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  ASSERT_EQ(writePdf(pdf, charts, QSize(472, 471)), QString());
  const QString path = dir.filePath(QStringLiteral("pages.pdf"));
  ASSERT_TRUE(SavedAs(pdf.data(), path));
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 2);
  for (const QString& page : pages) {
    EXPECT_TRUE(page.contains(QStringLiteral("八運 替卦 向星合十"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("圖例：深藍兩數左為山星"))) << page.toStdString();
    const QString flat = page.simplified().remove(QLatin1Char(' '));
    EXPECT_TRUE(flat.contains(QStringLiteral(
        "圖例：深藍兩數左為山星、右為向星，藍字為運星，紅字為年星，外圈十二數為月星，由左下角寅"
        "月起順時針。")))
        << page.toStdString();
  }
}

// The months' table is titled with the flying year in the reader's calendar: ROC 115 in
// Traditional Chinese, AD 2026 (115 + 1911) in Simplified Chinese and in English. (The
// report's own text is read back in the two Chinese: pdftotext drops the digits of its Latin
// font.)
TEST_F(ClientReport, TitlesTheMonthsWithTheYearOfTheLanguagesCalendar) {
  const struct {
    Language language;
    const char* title;
    bool readBack;
  } titles[] = {
      {Language::TraditionalChinese, "民國115年的十二個月", true},
      {Language::SimplifiedChinese, "2026年的十二个月", true},
      {Language::English, "The twelve months of 2026", false},
  };
  for (const auto& [language, title, readBack] : titles) {
    SCOPED_TRACE(title);
    const Translations words(language);
    ASSERT_TRUE(words.ownLoaded());
    EXPECT_EQ(monthsTitle(115), QString::fromUtf8(title));
    if (!readBack) continue;
    const QString all = pages(QStringLiteral("report.pdf")).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QString::fromUtf8(title))) << all.toStdString();
  }
}

// Each month is named as the calendar names it, with the 節 that starts it, in the reader's
// words: in English by the branch in pinyin (寅 Yin, 卯 Mao), never as the mountain of the same
// branch (NE Yin), and the 節 in pinyin; in Simplified Chinese 驚蟄 and 芒種 simplified.
TEST_F(ClientReport, NamesTheMonthsAndTheirTermsInTheReadersWords) {
  const struct {
    Language language;
    std::vector<const char*> rows;
  } cases[] = {
      {Language::TraditionalChinese, {"寅月 立春", "卯月 驚蟄", "午月 芒種", "子月 大雪"}},
      {Language::SimplifiedChinese, {"寅月 立春", "卯月 惊蛰", "午月 芒种", "子月 大雪"}},
      {Language::English,
       {"Yin month Li Chun", "Mao month Jing Zhe", "Wu month Mang Zhong", "Zi month Da Xue"}},
  };
  for (const auto& c : cases) {
    const Translations words(c.language);
    ASSERT_TRUE(words.ownLoaded());
    const QString all = pages(QStringLiteral("months.pdf")).join(QLatin1Char(' ')).simplified();
    for (const char* row : c.rows) {
      EXPECT_TRUE(all.contains(QString::fromUtf8(row))) << row << "\n" << all.toStdString();
    }
    EXPECT_FALSE(all.contains(QStringLiteral("NE Yin"))) << all.toStdString();
  }
}

}  // namespace
