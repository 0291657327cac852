// The deeper readings and the days' stars on the built program's command line: every line is
// JSON that a script can parse, with the fields and values worked out by hand.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <vector>

#include "RunFlystar.h"

namespace {

// No display and no locale at all (LANG unset, LC_ALL=C), as a script under cron runs it.
Ran Flystar(const QStringList& arguments) { return RunFlystar(arguments, EnvironmentInCLocale()); }

// Each line of the output parsed as one JSON object; a failure for any that is not.
std::vector<QJsonObject> JsonLines(const QByteArray& out) {
  std::vector<QJsonObject> objects;
  EXPECT_TRUE(out.endsWith('\n'));
  for (const QByteArray& line : out.split('\n')) {
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << ": " << line.toStdString();
    EXPECT_TRUE(document.isObject()) << line.toStdString();
    objects.push_back(document.object());
  }
  return objects;
}

QJsonObject Gate(const char* gate, int palace, const char* mountain, int star, int arriving,
                 bool usable) {
  return QJsonObject{{"gate", QString::fromUtf8(gate)},
                     {"palace", palace},
                     {"mountain", QString::fromUtf8(mountain)},
                     {"star", star},
                     {"arriving", arriving},
                     {"usable", usable}};
}

// Every chart of a year is valid JSON with the readings beside the chart's own fields: nine
// palaces each with a list of labels and the timeliness of its two stars, a robbery or null, and
// two gates on either side of the facing palace.
TEST(ReadingsOnTheCommandLine, EveryJsonLineParsesAndCarriesTheReadings) {
  const Ran run = Flystar({"--year", "113", "--sitting", "all", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const std::vector<QJsonObject> charts = JsonLines(run.out);
  ASSERT_EQ(charts.size(), 24u);
  const QStringList timeliness{"旺", "生", "退", "死"};
  int robberies = 0;
  for (const QJsonObject& chart : charts) {
    SCOPED_TRACE(chart["sitting"].toString().toStdString());
    const QStringList keys = chart.keys();
    for (const char* key : {"year", "sitting", "facing", "period", "replacement", "patterns",
                            "palaces", "robbery", "gates"}) {
      EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    }
    const QJsonArray palaces = chart["palaces"].toArray();
    ASSERT_EQ(palaces.size(), 9);
    for (const QJsonValue& value : palaces) {
      const QJsonObject palace = value.toObject();
      EXPECT_TRUE(palace["labels"].isArray());
      EXPECT_TRUE(timeliness.contains(palace["timely"]["mountain"].toString()));
      EXPECT_TRUE(timeliness.contains(palace["timely"]["facing"].toString()));
    }
    const QJsonArray gates = chart["gates"].toArray();
    ASSERT_EQ(gates.size(), 2);
    EXPECT_EQ(gates[0]["gate"].toString(), QStringLiteral("正城門"));
    EXPECT_EQ(gates[1]["gate"].toString(), QStringLiteral("副城門"));
    EXPECT_TRUE(chart["robbery"].isNull() || chart["robbery"].isObject());
    robberies += chart["robbery"].isObject() ? 1 : 0;
    EXPECT_FALSE(keys.contains(QLatin1String("day"))) << "no date, no day";
  }
  // Period 9: 巽 巳 酉 辛 真打劫, 甲 午 丁 戌 假打劫, and 壬 meets the rule but is 伏吟.
  EXPECT_EQ(robberies, 9);
}

// The issue's example, period 9 sitting 子 facing 午: 正城門 巽 4 (its 8 forward by 艮 puts 7
// back) and 副城門 坤 2 (its 6 forward by 乾 puts 3 back), neither usable; and period 9 巽, the
// true robbery with the facing stars 6 3 9 on 離 震 乾.
TEST(ReadingsOnTheCommandLine, TheGatesAndTheRobberyAsWorkedByHand) {
  const Ran run = Flystar({"--year", "113", "--sitting", "子", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const std::vector<QJsonObject> zi = JsonLines(run.out);
  ASSERT_EQ(zi.size(), 1u);
  EXPECT_EQ(zi[0]["gates"].toArray(), (QJsonArray{Gate("正城門", 4, "巽", 8, 7, false),
                                                  Gate("副城門", 2, "坤", 6, 3, false)}));
  EXPECT_TRUE(zi[0]["robbery"].isNull());

  const Ran xun = Flystar({"--year", "113", "--sitting", "巽", "--format", "json"});
  ASSERT_EQ(xun.status, 0) << xun.err.toStdString();
  const std::vector<QJsonObject> lines = JsonLines(xun.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["robbery"].toObject(), (QJsonObject{{"kind", QStringLiteral("真打劫")},
                                                         {"palaces", QJsonArray{9, 3, 6}},
                                                         {"group", QStringLiteral("369")},
                                                         {"applies", true},
                                                         {"fanyin", false}}));
}

// December 2026 in Asia/Taipei: 31 days; 12-15 癸亥 ends the 陰遁 half with star 1, 12-16 甲子
// starts the 陽遁 half with star 1, and 12-17 乙丑 goes one up to 2.
TEST(DaysOnTheCommandLine, ListTheMonthAsJsonLines) {
  const Ran run =
      Flystar({"--days", "2026-12", "--tz", "Asia/Taipei", "--format", "json", "--output", "-"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  const std::vector<QJsonObject> days = JsonLines(run.out);
  ASSERT_EQ(days.size(), 31u);
  const auto day = [](const char* date, const char* ganzhi, int star, const char* dun) {
    return QJsonObject{{"date", QString::fromUtf8(date)},
                       {"ganzhi", QString::fromUtf8(ganzhi)},
                       {"star", star},
                       {"dun", QString::fromUtf8(dun)}};
  };
  EXPECT_EQ(days[0]["date"].toString(), QStringLiteral("2026-12-01"));
  EXPECT_EQ(days[14], day("2026-12-15", "癸亥", 1, "陰遁"));
  EXPECT_EQ(days[15], day("2026-12-16", "甲子", 1, "陽遁"));
  EXPECT_EQ(days[16], day("2026-12-17", "乙丑", 2, "陽遁"));
  EXPECT_EQ(days[30]["date"].toString(), QStringLiteral("2026-12-31"));
}

TEST(DaysOnTheCommandLine, ListTheMonthAsText) {
  const Ran run = Flystar({"--days", "2026-12", "--tz", "Asia/Taipei"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 31);
  EXPECT_EQ(lines[14], QStringLiteral("2026-12-15 癸亥 1 陰遁"));
  EXPECT_EQ(lines[15], QStringLiteral("2026-12-16 甲子 1 陽遁"));
  EXPECT_EQ(lines[16], QStringLiteral("2026-12-17 乙丑 2 陽遁"));
}

// The tie, as --help and the README state it: 夏至 1997-06-21 fell on 甲午 (1949-10-01 was 甲子,
// and 17,430 days later is 30 past a multiple of 60), 30 days from 甲子 1997-05-22 and from 甲子
// 1997-07-21. The later one starts 陰遁, so 陽遁 (from 甲子 1996-11-23) runs 240 days: 07-20 is its
// day 239, star 1 + 239 = 240 ≡ 6; 07-21 starts 陰遁 at 9 and 07-22 goes down to 8.
TEST(DaysOnTheCommandLine, ASolsticeOnJiawuStartsItsHalfOnTheLaterJiazi) {
  const Ran run = Flystar({"--days", "1997-07", "--tz", "Asia/Taipei"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 31);
  EXPECT_EQ(lines[18], QStringLiteral("1997-07-19 壬戌 5 陽遁"));
  EXPECT_EQ(lines[19], QStringLiteral("1997-07-20 癸亥 6 陽遁"));
  EXPECT_EQ(lines[20], QStringLiteral("1997-07-21 甲子 9 陰遁"));
  EXPECT_EQ(lines[21], QStringLiteral("1997-07-22 乙丑 8 陰遁"));
}

// An occupant looked at beside each chart: a woman born on 1980-05-01 has 命卦 4 ((80 − 4) mod
// 9), 東四命, whose directions the 大游年 rhyme gives for 巽 (天五六禍生絕延 counted from 離).
TEST(OccupantOnTheCommandLine, ClosesEachJsonLineAndFollowsEachTextChart) {
  const QStringList birth{"--year",  "115",        "--sitting", "子",
                          "--birth", "1980-05-01", "--sex",     "female"};
  const Ran json = Flystar(birth + QStringList{"--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  EXPECT_TRUE(json.out.endsWith(
      R"(,"occupant":{"birth":"1980-05-01","sex":"female","kua":4,"group":"東四命",)"
      R"("directions":{"生氣":1,"天醫":9,"延年":3,"伏位":4,"禍害":6,"六煞":7,"五鬼":2,"絕命":8}}})"
      "\n"))
      << json.out.toStdString();
  const Ran text = Flystar(birth + QStringList{"--format", "text"});
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_TRUE(text.out.endsWith(
      "1980-05-01 女 命卦4 東四命 生氣坎 天醫離 延年震 伏位巽 禍害乾 六煞兌 五鬼坤 絕命艮\n"))
      << text.out.toStdString();
  const Ran alone = Flystar({"--birth", "1980-05-01"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_TRUE(alone.err.contains("--sex")) << alone.err.toStdString();
}

}  // namespace
