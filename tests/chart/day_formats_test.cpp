#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayFormats.h"

namespace {

using namespace loshu;

// December 2026 in Asia/Taipei: the 陰遁 half ends on 癸亥 12-15 with star 1 and the 陽遁 half
// starts on 甲子 12-16 with star 1 (the 甲子 nearest the solstice, 12-22), one up a day after.
// Going back from 12-15, fourteen days before it is 己酉 (index 59 - 14 = 45) with star
// 1 + 14 = 15, that is 6; fifteen days after 12-16 is 己卯 (index 15) with star 1 + 15, 7.
TEST(DaysOfMonth, ListsEveryDayWithItsGanzhiAndStar) {
  const std::vector<DayStar> days = DaysOfMonth(2026, 12, FixedOffset(8 * 3600));
  ASSERT_EQ(days.size(), 31u);
  struct Expected {
    int day;
    const char* ganzhi;
    int star;
    Dun dun;
  };
  for (const Expected& e : {Expected{1, "己酉", 6, Dun::Yin}, Expected{15, "癸亥", 1, Dun::Yin},
                            Expected{16, "甲子", 1, Dun::Yang}, Expected{17, "乙丑", 2, Dun::Yang},
                            Expected{31, "己卯", 7, Dun::Yang}}) {
    const DayStar& day = days[static_cast<std::size_t>(e.day - 1)];
    SCOPED_TRACE(e.day);
    EXPECT_EQ(day.date, (CivilDate{2026, 12, e.day}));
    EXPECT_EQ(day.ganzhi.Name(), e.ganzhi);
    EXPECT_EQ(day.star, e.star);
    EXPECT_EQ(day.dun, e.dun);
  }
  for (std::size_t i = 1; i < days.size(); ++i) {
    EXPECT_EQ(days[i].ganzhi.Index(), (days[i - 1].ganzhi.Index() + 1) % 60) << "day by day";
  }
}

TEST(DaysOfMonth, KnowsTheLengthOfEachMonthAndNoThirteenth) {
  const UtcOffset utc = FixedOffset(0);
  EXPECT_EQ(DaysOfMonth(2028, 2, utc).size(), 29u);
  EXPECT_EQ(DaysOfMonth(2027, 2, utc).size(), 28u);
  EXPECT_EQ(DaysOfMonth(2027, 4, utc).size(), 30u);
  EXPECT_TRUE(DaysOfMonth(2027, 13, utc).empty());
  EXPECT_TRUE(DaysOfMonth(2027, 0, utc).empty());
}

TEST(DayFormats, WritesADayAsAJsonLineAndAsText) {
  const DayStar day = DayStarOf({2026, 12, 15}, FixedOffset(8 * 3600));
  EXPECT_EQ(DayJsonLine(day), R"({"date":"2026-12-15","ganzhi":"癸亥","star":1,"dun":"陰遁"})");
  EXPECT_EQ(DayTextLine(day), "2026-12-15 癸亥 1 陰遁");
  // 2027-06-30 庚辰 2, as the day table gives it: the year and month padded to their widths.
  EXPECT_EQ(DayJsonLine(DayStarOf({2027, 6, 30}, FixedOffset(8 * 3600))),
            R"({"date":"2027-06-30","ganzhi":"庚辰","star":2,"dun":"陰遁"})");
}

}  // namespace
