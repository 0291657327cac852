#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>

#include "Occupants.h"

namespace {

using namespace loshu;

// 命卦 by the almanac's arithmetic on the solar year's last two digits yy: a man born in the
// 1900s has (100 − yy) mod 9, from 2000 (99 − yy) mod 9; a woman born in the 1900s (yy − 4)
// mod 9, from 2000 (yy + 6) mod 9; 0 counts as 9, and a 5 is 2 for a man and 8 for a woman.
// The solar year begins at 立春 (4 or 5 February), so January belongs to the year before.
struct BirthCase {
  CivilDate date;  // at noon in Taipei
  int male;
  int female;
};

void PrintTo(const BirthCase& c, std::ostream* os) {
  *os << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

class KuaOfBirth : public testing::TestWithParam<BirthCase> {};

TEST_P(KuaOfBirth, FollowsTheSolarYearOfBirth) {
  const BirthCase c = GetParam();
  Occupant occupant{"", "", UtcMidnight(c.date) + 4 * 3600, Sex::Male};
  EXPECT_EQ(KuaOf(occupant).number, c.male) << "male";
  occupant.sex = Sex::Female;
  EXPECT_EQ(KuaOf(occupant).number, c.female) << "female";
}

INSTANTIATE_TEST_SUITE_P(Births, KuaOfBirth,
                         testing::Values(BirthCase{{1980, 2, 1}, 3, 3},  // 1979: 21 and 75
                                         BirthCase{{1980, 5, 1}, 2, 4},  // 1980: 20 and 76
                                         BirthCase{{1985, 6, 1}, 6, 9},  // 1985: 15 and 81
                                         BirthCase{{1986, 3, 1}, 2, 1},  // 1986: the man's 5 is 2
                                         BirthCase{{1990, 2, 1}, 2, 4},  // 1989: 11 and 85
                                         BirthCase{
                                             {1990, 2, 10}, 1, 8},  // 1990: the woman's 5 is 8
                                         BirthCase{{2000, 1, 20}, 1, 8},   // 1999: 1 and 95
                                         BirthCase{{2000, 2, 20}, 9, 6},   // 2000: 99 and 6
                                         BirthCase{{2026, 2, 3}, 2, 4},    // 2025: 74 and 31
                                         BirthCase{{2026, 2, 5}, 1, 8}));  // 2026: 73 and 32

// The 大游年 rhyme: for each trigram, the seven others in the order 乾 坎 艮 震 巽 離 坤 兌
// counted on from the one after it, each with the first character of its direction.
constexpr std::array<const char*, 8> kRhyme{
    "乾六天五禍絕延生", "坎五天生延絕禍六", "艮六絕禍生延天五", "震延生禍絕五天六",
    "巽天五六禍生絕延", "離六五絕延禍生天", "坤天延絕生禍五六", "兌生禍延絕六五天"};

std::array<std::string, 8> Characters(const std::string& utf8) {  // eight CJK characters
  std::array<std::string, 8> out;
  for (std::size_t i = 0; i < 8; ++i) out[i] = utf8.substr(3 * i, 3);
  return out;
}

TEST(KuaDirections, FollowTheGreatWanderingRhymeForEveryKua) {
  const std::array<std::string, 8> order = Characters("乾坎艮震巽離坤兌");
  const std::map<std::string, int> palaceOf{{"乾", 6}, {"坎", 1}, {"艮", 8}, {"震", 3},
                                            {"巽", 4}, {"離", 9}, {"坤", 2}, {"兌", 7}};
  const std::map<std::string, std::string> direction{{"生", "生氣"}, {"天", "天醫"}, {"延", "延年"},
                                                     {"禍", "禍害"}, {"六", "六煞"}, {"五", "五鬼"},
                                                     {"絕", "絕命"}};
  for (std::size_t t = 0; t < 8; ++t) {
    const std::array<std::string, 8> line = Characters(kRhyme[t]);
    const int own = palaceOf.at(line[0]);
    SCOPED_TRACE(line[0]);
    std::map<std::string, int> expected{{"伏位", own}};
    for (std::size_t k = 1; k < 8; ++k)
      expected[direction.at(line[k])] = palaceOf.at(order[(t + k) % 8]);
    const Kua kua = KuaOf(own);
    ASSERT_EQ(kua.number, own);
    std::map<std::string, int> actual;
    for (std::size_t i = 0; i < kEightDirections.size(); ++i) {
      actual[std::string(kEightDirections[i])] = kua.palaces[i];
    }
    EXPECT_EQ(actual, expected);
    const bool east = own == 1 || own == 3 || own == 4 || own == 9;
    EXPECT_EQ(kua.group, east ? "東四命" : "西四命");
  }
}

TEST(KuaDirections, TheGoodOnesOfAGroupAreItsOwnFourPalaces) {
  for (const int own : {1, 2, 3, 4, 6, 7, 8, 9}) {
    const Kua kua = KuaOf(own);
    for (std::size_t i = 0; i < 4; ++i) {
      const int p = kua.palaces[i];
      EXPECT_EQ(KuaOf(p).group, kua.group) << own << " " << kEightDirections[i];
    }
  }
}

TEST(OccupantLine, NamesTheBirthTheKuaAndTheEightDirections) {
  const Occupant lin{"林美華", "1980-05-01", UtcMidnight({1980, 5, 1}) - 8 * 3600, Sex::Female};
  EXPECT_EQ(OccupantLine(lin),
            "林美華 1980-05-01 女 命卦4 東四命 生氣坎 天醫離 延年震 伏位巽 禍害乾 六煞兌 五鬼坤 "
            "絕命艮");
  EXPECT_EQ(SexNamed("female"), Sex::Female);
  EXPECT_EQ(SexNamed("male"), Sex::Male);
  EXPECT_EQ(SexNamed("Male"), std::nullopt);
  EXPECT_EQ(SexName(Sex::Male), "male");
}

}  // namespace
