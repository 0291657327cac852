#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChartText.h"
#include "Charts.h"
#include "LoPan.h"
#include "LoShu.h"
#include "PalaceLabels.h"
#include "Patterns.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

struct LabelCase {
  int period;
  const char* sitting;
  bool replacement;
  int palace;
  const char* labels;  // in their order, separated by spaces
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << "period " << c.period << " " << c.sitting << (c.replacement ? " 替卦" : "") << " palace "
      << c.palace;
}

class PalaceLabelCases : public testing::TestWithParam<LabelCase> {};

TEST_P(PalaceLabelCases, NameWhatThePalaceHolds) {
  RecordingSurface surface;
  const LabelCase c = GetParam();
  const TLoPan chart = Chart(surface, c.period, c.sitting, c.replacement);
  EXPECT_EQ(Joined(PalaceLabelsOf(chart.Palaces[c.palace])), c.labels);
}

// Worked out by hand from the period (P), mountain (M) and facing (F) stars of each palace:
// - period 9 sitting 子: P 5 6 7 8 9 1 2 3 4, M 9 8 7 6 5 4 3 2 1, F 9 1 2 3 4 5 6 7 8 by palace
//   1 to 9. Palace 1 (P5 M9 F9): 9 + 1 twice. Palace 3 (P7 M7 F2): M is P, and 7 + 3. Palace 8
//   (P3 M2 F7): 2 + 8, and P + F = 10. The centre (P9 M5 F4) holds the mountain star 5 at its
//   own number, but 伏吟 is read in the outer palaces only, and no two of its stars make 10.
// - period 8 sitting 申: P 4 5 6 7 8 9 1 2 3, M 1 2 3 4 5 6 7 8 9, F 7 8 9 1 2 3 4 5 6. Palace 2
//   (P5 M2 F8): M at home, 8 + 2, M + F = 10. The centre (P8 M5 F2): P + F. Palace 8 (P2 M8
//   F5): M at home, P + M.
// - period 1 sitting 壬: P 6 7 8 9 1 2 3 4 5, M 1 9 8 7 6 5 4 3 2, F 1 2 3 4 5 6 7 8 9. Palace 1
//   (P6 M1 F1): both at home. Palace 3 (P8 M8 F3): F at home, M is P. Palace 7 (P3 M4 F7): F at
//   home, P + F.
// - period 1 sitting 子: P 6 7 8 9 1 2 3 4 5, M 2 3 4 5 6 7 8 9 1, F 9 8 7 6 5 4 3 2 1. Palace 7
//   (P3 M8 F3): F is P, and 3 + 7. Palace 2 (P7 M3 F8): 8 + 2, P + M. Palace 9 (P5 M1 F1): both
//   stars and 9 make 10.
// - period 8 sitting 子, replaced: P 4 5 6 7 8 9 1 2 3, M 2 3 4 5 6 7 8 9 1, F 6 5 4 3 2 1 9 8 7.
//   Palace 2 (P5 M3 F5): F is P, P + F. Palace 3 (P6 M4 F4): P + M and P + F.
INSTANTIATE_TEST_SUITE_P(HandWorked, PalaceLabelCases,
                         testing::Values(LabelCase{9, "子", false, 1, "山星反吟 向星反吟"},
                                         LabelCase{9, "子", false, 3, "山星伏吟運星 山星反吟"},
                                         LabelCase{9, "子", false, 8, "山星反吟 運向合十"},
                                         LabelCase{9, "子", false, 5, ""},
                                         LabelCase{8, "申", false, 2, "山星伏吟 向星反吟 山向合十"},
                                         LabelCase{8, "申", false, 5, "運向合十"},
                                         LabelCase{8, "申", false, 8, "山星伏吟 運山合十"},
                                         LabelCase{1, "壬", false, 1, "山星伏吟 向星伏吟"},
                                         LabelCase{1, "壬", false, 3, "向星伏吟 山星伏吟運星"},
                                         LabelCase{1, "壬", false, 7, "向星伏吟 運向合十"},
                                         LabelCase{1, "子", false, 7, "向星伏吟運星 向星反吟"},
                                         LabelCase{1, "子", false, 2, "向星反吟 運山合十"},
                                         LabelCase{1, "子", false, 9, "山星反吟 向星反吟"},
                                         LabelCase{8, "子", true, 2, "向星伏吟運星 運向合十"},
                                         LabelCase{8, "子", true, 3, "運山合十 運向合十"}),
                         [](const auto& info) {
                           return "period" + std::to_string(info.param.period) + "_case" +
                                  std::to_string(info.index);
                         });

// The centre reads only the three 合十: with 5 and 5 it would be 伏吟 and 反吟 twice over in an
// outer palace, and with the period's 9 as its mountain star 山星伏吟運星.
TEST(PalaceLabels, TheCentreHasOnlyTheMakingsOfTen) {
  RecordingSurface surface;
  TLoPan chart = Chart(surface, 9, "子");
  TPalace& centre = chart.Palaces[kCentre];
  ASSERT_EQ(centre.PeriodStar, 9);
  centre.MountainStar = 5;
  centre.FacingStar = 5;
  EXPECT_EQ(Joined(PalaceLabelsOf(centre)), "山向合十");
  centre.MountainStar = 9;
  centre.FacingStar = 1;
  EXPECT_EQ(Joined(PalaceLabelsOf(centre)), "運向合十 山向合十");
}

TEST(PalaceLabels, NeedTheFlownStars) {
  const TLoPan chart("子", 113, 157);
  for (const TPalace& palace : chart.Palaces) EXPECT_TRUE(PalaceLabelsOf(palace).empty());
}

// The labels in their documented order.
constexpr std::array<std::string_view, 9> kOrder{"山星伏吟",     "向星伏吟", "山星伏吟運星",
                                                 "向星伏吟運星", "山星反吟", "向星反吟",
                                                 "運山合十",     "運向合十", "山向合十"};

// Over all 432 charts, a whole-plate pattern (PatternsOf) holds exactly when every palace it
// covers carries the matching label: 伏吟 and 反吟 the eight outer palaces, 合十 all nine.
TEST(PalaceLabels, AgreeWithTheWholePlatePatternsOverEveryChart) {
  struct Whole {
    std::string_view pattern;
    std::string_view label;
    bool withCentre;
  };
  constexpr std::array<Whole, 6> kWhole{{
      {"山星伏吟", "山星伏吟", false},
      {"向星伏吟", "向星伏吟", false},
      {"山星反吟", "山星反吟", false},
      {"向星反吟", "向星反吟", false},
      {"山星合十", "運山合十", true},
      {"向星合十", "運向合十", true},
  }};
  RecordingSurface surface;
  ForEveryChart(true, [&](int period, std::string_view sitting, bool replacement) {
    SCOPED_TRACE("period " + std::to_string(period) + " " + std::string(sitting) +
                 (replacement ? " 替卦" : ""));
    const TLoPan chart = Chart(surface, period, sitting, replacement);
    const std::vector<std::string_view> patterns = PatternsOf(chart);
    for (const Whole& whole : kWhole) {
      bool everywhere = true;
      for (const TPalace& palace : chart.Palaces) {
        if (palace.PalaceNo == kCentre && !whole.withCentre) continue;
        everywhere = everywhere && Has(PalaceLabelsOf(palace), whole.label);
      }
      EXPECT_EQ(everywhere, Has(patterns, whole.pattern)) << whole.pattern;
    }
    for (const TPalace& palace : chart.Palaces) {
      const std::vector<std::string_view> labels = PalaceLabelsOf(palace);
      std::size_t next = 0;  // labels come from kOrder, each once and in its order
      for (const std::string_view label : labels) {
        const auto at =
            std::find(kOrder.begin() + static_cast<std::ptrdiff_t>(next), kOrder.end(), label);
        ASSERT_NE(at, kOrder.end()) << Joined(labels);
        next = static_cast<std::size_t>(at - kOrder.begin()) + 1;
      }
      if (palace.PalaceNo == kCentre) {
        for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(Has(labels, kOrder[i]));
      }
    }
  });
}

}  // namespace
