// What a chart's choice came from, as the outputs that scripts read write it: the bearing and
// the solar month in a JSON line, instants in ISO 8601, the solar terms one a line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>

#include "Bearing.h"
#include "CastChart.h"
#include "ChartChoice.h"
#include "Formats.h"
#include "IsoTime.h"
#include "SolarTermLines.h"

namespace {

using namespace loshu;

constexpr UtcSeconds At(CivilDate date, int hour, int minute, int second) {
  return UtcMidnight(date) + hour * 3600 + minute * 60 + second;
}

// The chart's own fields, then the choice's, then the orientation and the year's afflictions,
// which close the line: what the choice adds, closed with the line's brace.
std::string AfterTheChart(const ChartChoice& choice, const UtcOffset& zone = FixedOffset(0)) {
  const std::string orientation = R"(,"orientation":"south-up")";
  const CastChart cast(choice);
  const std::string plain = JsonLine(cast.chart());
  const std::string line = JsonLine(cast, zone);
  const std::size_t chartMembers = plain.size() - orientation.size() - 1;
  EXPECT_EQ(plain.substr(chartMembers), orientation + '}');
  EXPECT_EQ(line.substr(0, chartMembers), plain.substr(0, chartMembers));
  const std::size_t closing = line.rfind(orientation + R"(,"afflictions":{)");
  EXPECT_NE(closing, std::string::npos) << line;
  EXPECT_EQ(line.back(), '}');
  return line.substr(chartMembers, closing - chartMembers) + '}';
}

// 2026 (丙午): 太歲 午 in 離 and 歲破 子 in 坎; a 寅午戌 year's 三煞 is 亥子丑, north; the year
// star 1 in the centre puts 5 in 離 and 2 in 乾. The object closes every chart's line.
TEST(AfflictionsJson, CloseTheLineWithTheYearsBranchesAndStars) {
  const std::string line = JsonLine(CastChart({115, "子"}), FixedOffset(0));
  const std::string expected =
      R"(,"afflictions":{"taisui":{"mountain":"午","palace":9},"suipo":{"mountain":"子","palace":1},)"
      R"("sansha":{"mountains":["亥","子","丑"],"palace":1},"wuhuang":9,"erhei":6}})";
  ASSERT_GE(line.size(), expected.size());
  EXPECT_EQ(line.substr(line.size() - expected.size()), expected);
}

struct BearingJsonCase {
  bool facing;
  double degrees;
  std::string_view json;
};

// Printed by their fields: gtest would otherwise print their bytes, padding too.
void PrintTo(const BearingJsonCase& c, std::ostream* os) {
  *os << (c.facing ? "facing " : "sitting ") << c.degrees;
}

class BearingJson : public testing::TestWithParam<BearingJsonCase> {};

// The facing of 187.2° is the sitting of 7.2°: 子, 7.2° clockwise of its centre, in the lean
// toward 癸 (same trigram 坎, both yin) and within 1.5° of the boundary inside 坎.
TEST_P(BearingJson, FollowsTheChartWithDegreesAsTheyWereMeantAndNullWhereNone) {
  ChartChoice choice(115);
  const BearingJsonCase& c = GetParam();
  ChooseBearing(choice, *(c.facing ? ReadFacingBearing(c.degrees) : ReadSittingBearing(c.degrees)));
  EXPECT_EQ(AfterTheChart(choice), c.json);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BearingJson,
    testing::Values(
        BearingJsonCase{
            true, 187.2,
            R"(,"bearing":{"facing_degrees":187.2,"sitting_degrees":7.2,"mountain":"子",)"
            R"("offset":7.2,"leans_to":"癸","lean":"同陰陽","replacement":false,)"
            R"("kongwang":"小空亡"}})"},
        BearingJsonCase{true, 202.4,
                        R"(,"bearing":{"facing_degrees":202.4,"sitting_degrees":22.4,)"
                        R"("mountain":"癸","offset":7.4,"leans_to":"丑","lean":"出卦",)"
                        R"("replacement":true,"kongwang":"大空亡"}})"},
        BearingJsonCase{false, 37.6,
                        R"(,"bearing":{"facing_degrees":217.6,"sitting_degrees":37.6,)"
                        R"("mountain":"艮","offset":-7.4,"leans_to":"丑","lean":"陰陽差錯",)"
                        R"("replacement":true,"kongwang":"小空亡"}})"},
        BearingJsonCase{false, 93,
                        R"(,"bearing":{"facing_degrees":273,"sitting_degrees":93,"mountain":"卯",)"
                        R"("offset":3,"leans_to":null,"lean":null,"replacement":false,)"
                        R"("kongwang":null}})"},
        // On the boundary of 子 and 癸: 癸's, 7.5° anticlockwise of its centre.
        BearingJsonCase{false, 7.5,
                        R"(,"bearing":{"facing_degrees":187.5,"sitting_degrees":7.5,)"
                        R"("mountain":"癸","offset":-7.5,"leans_to":"子","lean":"同陰陽",)"
                        R"("replacement":false,"kongwang":"小空亡"}})"}));

// Seconds between an ISO local time in the JSON and a published instant.
long SecondsOff(const std::string& iso, UtcSeconds published) {
  const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)\+08:00)");
  std::smatch m;
  if (!std::regex_match(iso, m, form)) {
    ADD_FAILURE() << iso << " is not a Taipei time";
    return 1 << 30;
  }
  const auto n = [&](int i) { return std::atoi(m[i].str().c_str()); };
  const UtcSeconds local = At({n(1), n(2), n(3)}, n(4), n(5), n(6));
  return static_cast<long>(local - 8 * 3600 - published);
}

// 2026-12-15 in Taipei lies in 子月, month 11 of the flying year 2026 (ROC 115), from 大雪
// 2026-12-07 02:52:25 UTC to 小寒 2027-01-05 14:09:52 UTC. A 午 year's first month has 8 in
// the centre, and the months count down: month 11 has 8 − 10, that is 7, which puts the month's
// 5 in 震 and its 2 in 離 (flying forward: centre, 乾, 兌, 艮, 離, 坎, 坤, 震). The day's star
// comes first: 2026-12-15 is a 癸亥 day, the last of a 陰遁 half, with star 1.
TEST(MonthJson, NamesTheSolarMonthItsLocalStartAndEndAndItsCentreStar) {
  ChartChoice choice(0, "子");
  ChooseMoment(choice, At({2026, 12, 15}, 2, 0, 0));
  const std::string json = AfterTheChart(choice, FixedOffset(8 * 3600));
  const std::regex form(
      R"re(,"day":\{"ganzhi":"癸亥","star":1,"dun":"陰遁"\})re"
      R"re(,"month":\{"number":11,"branch":"子","term":"大雪","from":"([^"]+)","until":"([^"]+)",)re"
      R"re("centre":7,"wuhuang":3,"erhei":9\}\})re");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(json, m, form)) << json;
  EXPECT_LE(std::labs(SecondsOff(m[1].str(), At({2026, 12, 7}, 2, 52, 25))), 60) << m[1].str();
  EXPECT_LE(std::labs(SecondsOff(m[2].str(), At({2027, 1, 5}, 14, 9, 52))), 60) << m[2].str();
}

struct IsoCase {
  UtcSeconds utc;
  int offset;
  std::string_view local;
};

void PrintTo(const IsoCase& c, std::ostream* os) { *os << c.utc << ' ' << c.offset; }

class IsoTimes : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoTimes, AreTheLocalDateAndTimeWithTheZonesOffset) {
  EXPECT_EQ(IsoLocal(GetParam().utc, FixedOffset(GetParam().offset)), GetParam().local);
}

// 立春 2026, 2026-02-03 20:01:58 UTC, in Taipei, New York, India, and Monrovia's old offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsoTimes,
    testing::Values(IsoCase{At({2026, 2, 3}, 20, 1, 58), 8 * 3600, "2026-02-04T04:01:58+08:00"},
                    IsoCase{At({2026, 2, 3}, 20, 1, 58), -5 * 3600, "2026-02-03T15:01:58-05:00"},
                    IsoCase{At({2026, 2, 3}, 20, 1, 58), 19800, "2026-02-04T01:31:58+05:30"},
                    IsoCase{At({1900, 1, 1}, 0, 0, 0), -2670, "1899-12-31T23:15:30-00:44:30"},
                    IsoCase{0, 0, "1970-01-01T00:00:00+00:00"}));

TEST(IsoTime, WritesUtcWithAZ) {
  EXPECT_EQ(IsoUtc(At({2026, 2, 3}, 20, 1, 58)), "2026-02-03T20:01:58Z");
  EXPECT_EQ(IsoUtc(-1), "1969-12-31T23:59:59Z");
  EXPECT_EQ(IsoUtc(At({2100, 12, 31}, 23, 59, 59)), "2100-12-31T23:59:59Z");
}

TEST(SolarTermLines, AreOneJsonObjectOrOneLineOfTextATerm) {
  const TermInstant lichun{2026, "立春", At({2026, 2, 3}, 20, 1, 58)};
  EXPECT_EQ(TermJsonLine(lichun, FixedOffset(8 * 3600)),
            R"({"year":2026,"term":"立春","utc":"2026-02-03T20:01:58Z",)"
            R"("local":"2026-02-04T04:01:58+08:00","kind":"節"})");
  EXPECT_EQ(TermTextLine(lichun, FixedOffset(8 * 3600)),
            "2026 立春 2026-02-04T04:01:58+08:00 (2026-02-03T20:01:58Z)\n");
  const TermInstant yushui{2026, "雨水", At({2026, 2, 18}, 15, 51, 52)};
  EXPECT_EQ(TermJsonLine(yushui, FixedOffset(0)),
            R"({"year":2026,"term":"雨水","utc":"2026-02-18T15:51:52Z",)"
            R"("local":"2026-02-18T15:51:52+00:00","kind":"中氣"})");
}

// A year's 24 terms alternate 節 and 中氣, in time order from 小寒; the 12 節 alone are every
// other one of them.
TEST(SolarTermLines, AllTermsAreTheTwentyFourOfTheYearInTimeOrder) {
  const std::vector<TermInstant> all = TermsOfYears(2026, 2026, true);
  const std::vector<TermInstant> jie = TermsOfYears(2026, 2026, false);
  const char* const names[] = {"小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨",
                               "立夏", "小滿", "芒種", "夏至", "小暑", "大暑", "立秋", "處暑",
                               "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
  ASSERT_EQ(all.size(), 24U);
  ASSERT_EQ(jie.size(), 12U);
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(all[i].name, names[i]);
    EXPECT_EQ(all[i].year, 2026);
    if (i > 0) {
      EXPECT_GT(all[i].utc, all[i - 1].utc);
    }
    if (i % 2 == 0) {
      EXPECT_EQ(all[i].utc, jie[i / 2].utc);
    }
  }
  EXPECT_EQ(IsoUtc(all[11].utc).substr(0, 10), "2026-06-21");  // 夏至
  EXPECT_EQ(IsoUtc(all[23].utc).substr(0, 10), "2026-12-21");  // 冬至
}

}  // namespace
