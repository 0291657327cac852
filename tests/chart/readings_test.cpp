#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "ChartText.h"
#include "LoPan.h"
#include "Readings.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

struct LineCase {
  int year;    // ROC 100 is in period 8, ROC 113 in period 9
  int period;  // natal
  const char* sitting;
  const char* reading;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << "ROC " << c.year << " period " << c.period << " " << c.sitting;
}

class RobberyAndGatesLine : public testing::TestWithParam<LineCase> {};

TEST_P(RobberyAndGatesLine, NamesTheRobberyAndTheUsableGates) {
  RecordingSurface surface;
  const LineCase c = GetParam();
  EXPECT_EQ(RobberyAndGatesReading(Redraw(
                surface, CastChart({c.year, c.sitting, ChartOptions{c.period, false}}), 471, 471)),
            c.reading);
}

// Period 8 sitting 子: 真打劫, and of its gates only 巽 brings the 8 back (its 7 flies backward by
// 酉). Period 9 sitting 子 is 雙星到坐 and neither gate brings the 9 back. Period 9 sitting 壬
// meets the robbery with every mountain star at home, and both gates (辰's 8 backward by 丑, 未's
// 6 backward by 戌) bring the 9 back; period 9 sitting 午 robs from 坎 with every facing star
// opposite its home, and 乾's 1 and 艮's 3 both fly backward onto 9. Period 8 sitting 壬 has no
// robbery, and only 坤, whose 5 flies backward by its own mountain 未, is usable.
//
// A building of period 8 looked at in a year of period 9 has its gates judged in both, each
// usable gate naming the periods it is usable in: 子's 巽 brings back 8, not 9; 壬's 巽 brings
// back 6 (its 7 forward by 庚) and 坤 8.
INSTANTIATE_TEST_SUITE_P(
    Charts, RobberyAndGatesLine,
    testing::Values(LineCase{100, 8, "子", "真打劫 正城門巽"}, LineCase{113, 9, "子", ""},
                    LineCase{113, 9, "壬", "真打劫（山星伏吟不可用） 正城門巽 副城門坤"},
                    LineCase{113, 9, "午", "假打劫（向星反吟） 正城門乾 副城門艮"},
                    LineCase{100, 8, "壬", "副城門坤"}, LineCase{113, 8, "X", ""},
                    LineCase{113, 8, "子", "真打劫 正城門巽（八運）"},
                    LineCase{113, 8, "壬", "副城門坤（八運）"}),
    [](const auto& info) {
      return "roc" + std::to_string(info.param.year) + "_period" +
             std::to_string(info.param.period) + "_case" + std::to_string(info.index);
    });

struct PalaceCase {
  int year;
  int period;  // natal
  int palace;
  const char* reading;
};

void PrintTo(const PalaceCase& c, std::ostream* os) {
  *os << "ROC " << c.year << " period " << c.period << " palace " << c.palace;
}

class PalaceReading : public testing::TestWithParam<PalaceCase> {};

TEST_P(PalaceReading, GivesTheTimelinessLabelsAndGate) {
  RecordingSurface surface;
  const PalaceCase c = GetParam();
  const TLoPan chart =
      Redraw(surface, CastChart({c.year, "子", ChartOptions{c.period, false}}), 471, 471);
  EXPECT_EQ(PalaceReadingOf(chart, c.palace), c.reading);
}

// Sitting 子 in ROC 113 (period 9): period stars 5 6 7 8 9 1 2 3 4, mountain 9 8 7 6 5 4 3 2 1,
// facing 9 1 2 3 4 5 6 7 8 by palace 1 to 9; the gates 巽 and 坤 are not usable. A building of
// period 8 in ROC 115 (period 9): period stars 4 5 6 7 8 9 1 2 3, mountain 9 1 2 3 4 5 6 7 8,
// facing 7 6 5 4 3 2 1 9 8; palace 4 (P7 M3 F4) holds its own number as facing star and makes 10
// with the period star and the mountain star, and 巽 is a usable gate for period 8. That
// building in ROC 100, within period 8, is read in its own period alone; in ROC 115 its stars
// are judged in 九運 and again in 八運, and its gate in both: 巽's 7 brings back 8, not 9. At
// 坎 its mountain 9 is 旺 in 九運 and 生 in 八運, its facing 7 死 in 九運 and 退 in 八運.
INSTANTIATE_TEST_SUITE_P(
    Charts, PalaceReading,
    testing::Values(
        PalaceCase{113, 0, 4, "山星6死，向星3死；山星反吟；正城門（巽山）不可用。"},
        PalaceCase{113, 0, 2, "山星8退，向星1生；山星反吟；副城門（坤山）不可用。"},
        PalaceCase{113, 0, 1, "山星9旺，向星9旺；山星反吟、向星反吟。"},
        PalaceCase{113, 0, 5, "山星5死，向星4死。"},
        PalaceCase{100, 8, 4, "山星3死，向星4死；向星伏吟、運山合十；正城門（巽山）可用。"},
        PalaceCase{100, 8, 9, "山星8旺，向星8旺。"},
        PalaceCase{115, 8, 4,
                   "山星3死，向星4死（九運）；八運時山星3死，向星4死；"
                   "向星伏吟、運山合十；正城門（巽山）八運可用，九運不可用。"},
        PalaceCase{115, 8, 9, "山星8退，向星8退（九運）；八運時山星8旺，向星8旺。"},
        PalaceCase{115, 8, 1, "山星9旺，向星7死（九運）；八運時山星9生，向星7退；山星反吟。"}),
    [](const auto& info) {
      return "roc" + std::to_string(info.param.year) + "_palace" +
             std::to_string(info.param.palace);
    });

// Period 8 sitting 坤 faces 艮: its gates are 震 (正, 8 − 3 = 5) and 坎. 坎's period star 4 flies
// forward by 巽 (the 天元 column's mountain of palace 4, yang): 4 + 5 steps puts 9 back on 坎,
// which is no use in 八運 and the very period star of 九運.
TEST(PalaceReading, AGateUsableOnlyInTheYearsPeriodSaysSo) {
  RecordingSurface surface;
  const TLoPan natal8 = Redraw(surface, CastChart({113, "坤", ChartOptions{8, false}}), 471, 471);
  const std::string kan = PalaceReadingOf(natal8, 1);
  const std::string gate = "；副城門（子山）八運不可用，九運可用。";
  ASSERT_GE(kan.size(), gate.size());
  EXPECT_EQ(kan.substr(kan.size() - gate.size()), gate) << kan;
  const std::string line = RobberyAndGatesReading(natal8);
  const std::string usable = "副城門坎（九運）";
  ASSERT_GE(line.size(), usable.size());
  EXPECT_EQ(line.substr(line.size() - usable.size()), usable) << line;
  EXPECT_EQ(line.find("正城門"), std::string::npos) << "震's 6 forward by 乾 brings back 4";
}

TEST(PalaceReading, IsEmptyWithoutASittingMountainOrAPalace) {
  RecordingSurface surface;
  const TLoPan chart = Redraw(surface, CastChart({113, "X", {}}), 471, 471);
  for (int palace = 1; palace <= 9; ++palace) EXPECT_EQ(PalaceReadingOf(chart, palace), "");
  const TLoPan flown = Redraw(surface, CastChart({113, "子", {}}), 471, 471);
  EXPECT_EQ(PalaceReadingOf(flown, 0), "");
  EXPECT_EQ(PalaceReadingOf(flown, 10), "");
}

}  // namespace
