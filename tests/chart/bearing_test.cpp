/*
 * Checks the bearing reader against luopan readings worked by hand. ReadSittingBearing turns a
 * degree into a mountain, its opposite, the signed offset from the mountain's centre, the
 * neighbour it leans toward, the kind of lean, whether 替卦 is called for and the void.
 * ReadFacingBearing gives the same reading from the bearing half a circle away. Loops walk all 24
 * centre lines at 15k° and all 24 edges at 15k + 7.5°, a billionth of a degree either side and one
 * ulp below. Bearings outside [0, 360), NaN and infinities are refused by IsBearing and by both
 * readers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "Bearing.h"
#include "LoPan.h"

namespace {

using namespace loshu;

// One hand-worked reading; offset is degrees from the mountain's centre, negative
// counterclockwise, e.g. 37.6° in 艮 (centred on 45°) gives −7.4.
struct WorkedBearing {
  double sitting;
  std::string_view mountain;
  std::string_view facing;
  double offset;
  std::string_view leansTo;  // empty: no 兼
  Lean lean;
  bool replacement;
  Kongwang kongwang;
};

// Names each case by its sitting degrees, so a failing row shows which bearing it was.
void PrintTo(const WorkedBearing& c, std::ostream* os) { *os << c.sitting << "°"; }

class WorkedBearings : public testing::TestWithParam<WorkedBearing> {};

TEST_P(WorkedBearings, GiveTheMountainLeanAndVoidOfTheLuopan) {
  const WorkedBearing& c = GetParam();
  const std::optional<BearingReading> reading = ReadSittingBearing(c.sitting);
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->mountain, c.mountain);
  EXPECT_EQ(reading->facingMountain, c.facing);
  // Offsets come from floating-point subtraction, so they are compared within 1e-9 rather than
  // exactly.
  EXPECT_NEAR(reading->offset, c.offset, 1e-9);
  EXPECT_EQ(reading->leansTo, c.leansTo);
  EXPECT_EQ(reading->lean, c.lean);
  EXPECT_EQ(reading->replacement, c.replacement);
  EXPECT_EQ(reading->kongwang, c.kongwang);
}

// Second row: 22.4° lies in 癸 (centred on 15°), 7.4 clockwise, past 6 and toward 丑 across the
// 22.5° trigram boundary, hence 出卦 and 大空亡.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedBearings,
    testing::Values(
        WorkedBearing{7.0, "子", "午", 7.0, "癸", Lean::SamePolarity, false, Kongwang::Minor},
        WorkedBearing{22.4, "癸", "丁", 7.4, "丑", Lean::OtherTrigram, true, Kongwang::Major},
        WorkedBearing{37.6, "艮", "坤", -7.4, "丑", Lean::OtherPolarity, true, Kongwang::Minor},
        WorkedBearing{187.2, "午", "子", 7.2, "丁", Lean::SamePolarity, false, Kongwang::Minor},
        WorkedBearing{130.0, "巽", "乾", -5.0, "辰", Lean::OtherPolarity, true, Kongwang::None},
        WorkedBearing{93.0, "卯", "酉", 3.0, "", Lean::None, false, Kongwang::None},
        // Both sides of north: 352.5 starts 子, 345 is 壬's centre.
        WorkedBearing{359.0, "子", "午", -1.0, "", Lean::None, false, Kongwang::None},
        WorkedBearing{0.0, "子", "午", 0.0, "", Lean::None, false, Kongwang::None},
        // 壬 is yang, 子 yin, both in 坎; 亥 lies in 乾 beyond the other side. 6° off is a lean
        // but not yet the void.
        WorkedBearing{351.0, "壬", "丙", 6.0, "子", Lean::OtherPolarity, true, Kongwang::None},
        WorkedBearing{353.0, "子", "午", -7.0, "壬", Lean::OtherPolarity, true, Kongwang::Minor},
        WorkedBearing{338.0, "壬", "丙", -7.0, "亥", Lean::OtherTrigram, true, Kongwang::Major}));

TEST(FacingBearings, ReadTheSittingHalfACircleAway) {
  // The window's example: a facing of 202.4° is 癸山丁向兼丑未, 出卦, 大空亡.
  const std::optional<BearingReading> reading = ReadFacingBearing(202.4);
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->mountain, "癸");
  EXPECT_EQ(reading->facingMountain, "丁");
  EXPECT_EQ(reading->leansTo, "丑");
  EXPECT_EQ(reading->facingLeansTo, "未");
  EXPECT_EQ(reading->lean, Lean::OtherTrigram);
  EXPECT_TRUE(reading->replacement);
  EXPECT_EQ(reading->kongwang, Kongwang::Major);
  EXPECT_NEAR(reading->sittingDegrees, 22.4, 1e-9);
  EXPECT_DOUBLE_EQ(reading->facingDegrees, 202.4);
  EXPECT_NEAR(reading->offset, 7.4, 1e-9);

  EXPECT_EQ(ReadFacingBearing(0)->mountain, "午");
  EXPECT_EQ(ReadFacingBearing(180)->mountain, "子");
  // A facing of 180 gives a sitting of exactly 0, not 360, which would fall outside the valid
  // range.
  EXPECT_EQ(ReadFacingBearing(180)->sittingDegrees, 0);
}

TEST(FacingBearings, AgreeWithTheSittingBearingOppositeThem) {
  for (int tenth = 0; tenth < 1800; ++tenth) {
    // Facings from 0 to 179.9 keep facing + 180 below 360, so the sitting reader accepts it with
    // no wrap.
    const double facing = tenth / 10.0;  // the opposite sitting bearing is exact below 180
    const BearingReading byFacing = *ReadFacingBearing(facing);
    const BearingReading bySitting = *ReadSittingBearing(facing + 180);
    ASSERT_EQ(byFacing.mountain, bySitting.mountain) << facing;
    ASSERT_EQ(byFacing.facingMountain, bySitting.facingMountain) << facing;
    ASSERT_EQ(byFacing.leansTo, bySitting.leansTo) << facing;
    ASSERT_EQ(byFacing.lean, bySitting.lean) << facing;
    ASSERT_EQ(byFacing.kongwang, bySitting.kongwang) << facing;
    ASSERT_NEAR(byFacing.offset, bySitting.offset, 1e-9) << facing;
  }
}

// The boundaries between trigrams, where the void is 大空亡: 癸|丑, 寅|甲, 乙|辰, 巳|丙, 丁|未,
// 申|庚, 辛|戌, 亥|壬. The other sixteen lie within one trigram.
const std::set<double> kTrigramBoundaries{22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};

// Mountain k counted clockwise from 子 (k = 0) is centred on 15k°.
std::string_view MountainFromNorth(int k) {
  // The table is read one ahead of k, so k = 23 reads entry 0 (壬 at 345°) and k = 24 wraps back to
  // 子.
  return kMountainsClockwise[static_cast<std::size_t>((k + 1) % 24)];
}

TEST(Boundaries, BelongToTheClockwiseMountainToTheBillionthOfADegree) {
  for (int k = 0; k < 24; ++k) {
    // For k = 23 the edge is 352.5° and k + 1 = 24 wraps to 子 through the modulo in
    // MountainFromNorth.
    const double edge = 15.0 * k + 7.5;  // between mountain k and k + 1
    const double below = edge - 1e-9;
    const double above = edge + 1e-9;
    SCOPED_TRACE(edge);
    const BearingReading before = *ReadSittingBearing(below);
    // The edge itself belongs to the clockwise mountain, at exactly −7.5 from its centre.
    const BearingReading on = *ReadSittingBearing(edge);
    const BearingReading after = *ReadSittingBearing(above);
    EXPECT_EQ(before.mountain, MountainFromNorth(k));
    EXPECT_EQ(on.mountain, MountainFromNorth(k + 1));
    EXPECT_EQ(after.mountain, MountainFromNorth(k + 1));
    EXPECT_NEAR(before.offset, 7.5, 2e-9);
    EXPECT_EQ(on.offset, -7.5);
    EXPECT_NEAR(after.offset, -7.5, 2e-9);
    // Each side leans toward the other, in the void of this boundary.
    EXPECT_EQ(before.leansTo, MountainFromNorth(k + 1));
    EXPECT_EQ(after.leansTo, MountainFromNorth(k));
    // Eight of the 24 edges are trigram boundaries with the major void, where a lean across the
    // edge is also 出卦; the other sixteen edges carry the minor void.
    const Kongwang kind = kTrigramBoundaries.count(edge) != 0 ? Kongwang::Major : Kongwang::Minor;
    EXPECT_EQ(before.kongwang, kind);
    EXPECT_EQ(on.kongwang, kind);
    EXPECT_EQ(after.kongwang, kind);
    EXPECT_EQ(before.lean == Lean::OtherTrigram, kind == Kongwang::Major);
    EXPECT_EQ(after.lean == Lean::OtherTrigram, kind == Kongwang::Major);
  }
}

TEST(Boundaries, HoldOneUlpBelowTheEdge) {
  // 7.5 − one ulp plus 7.5 rounds to 15: a division alone would put it in 癸.
  EXPECT_EQ(ReadSittingBearing(std::nextafter(7.5, 0.0))->mountain, "子");
  EXPECT_EQ(ReadSittingBearing(std::nextafter(22.5, 0.0))->mountain, "癸");
  EXPECT_EQ(ReadSittingBearing(std::nextafter(352.5, 0.0))->mountain, "壬");
  // The largest valid bearing still lies in 子, which runs from 352.5° across north to 7.5°.
  EXPECT_EQ(ReadSittingBearing(std::nextafter(360.0, 0.0))->mountain, "子");
}

TEST(CentreLines, LieInTheMiddleOfTheirMountainWithNoLean) {
  for (int k = 0; k < 24; ++k) {
    const double centre = 15.0 * k;
    SCOPED_TRACE(centre);
    // For 子 the bearing just below its centre is taken just under 360, because −1e-9 would be
    // refused.
    for (const double bearing : {centre == 0 ? 360 - 1e-9 : centre - 1e-9, centre, centre + 1e-9}) {
      const BearingReading reading = *ReadSittingBearing(bearing);
      EXPECT_EQ(reading.mountain, MountainFromNorth(k));
      EXPECT_NEAR(reading.offset, 0, 2e-9);
      EXPECT_EQ(reading.lean, Lean::None);
      EXPECT_EQ(reading.leansTo, "");
      EXPECT_FALSE(reading.replacement);
      EXPECT_EQ(reading.kongwang, Kongwang::None);
    }
  }
}

TEST(Leans, StartBeyondFourAndAHalfDegreesAndTheVoidBeyondSix) {
  // 卯 (yin) is centred on 90°; 乙 beside it is yin too, 甲 yang, all three in 震.
  EXPECT_EQ(ReadSittingBearing(94.5)->lean, Lean::None);
  EXPECT_EQ(ReadSittingBearing(94.5 + 1e-9)->lean, Lean::SamePolarity);
  EXPECT_EQ(ReadSittingBearing(94.5 + 1e-9)->leansTo, "乙");
  EXPECT_EQ(ReadSittingBearing(85.5)->lean, Lean::None);
  // Below 85.5 the lean goes counterclockwise to 甲, yang against 卯's yin, so the polarity differs.
  EXPECT_EQ(ReadSittingBearing(85.5 - 1e-9)->lean, Lean::OtherPolarity);
  EXPECT_EQ(ReadSittingBearing(85.5 - 1e-9)->leansTo, "甲");
  EXPECT_EQ(ReadSittingBearing(96.0)->kongwang, Kongwang::None);
  EXPECT_EQ(ReadSittingBearing(96.0 + 1e-9)->kongwang, Kongwang::Minor);
  EXPECT_EQ(ReadSittingBearing(84.0)->kongwang, Kongwang::None);
  EXPECT_EQ(ReadSittingBearing(84.0 - 1e-9)->kongwang, Kongwang::Minor);
}

TEST(Names, AreTheLuopansOwn) {
  EXPECT_EQ(LeanName(Lean::OtherTrigram), "出卦");
  EXPECT_EQ(LeanName(Lean::OtherPolarity), "陰陽差錯");
  EXPECT_EQ(LeanName(Lean::SamePolarity), "同陰陽");
  EXPECT_EQ(LeanName(Lean::None), "");
  EXPECT_EQ(KongwangName(Kongwang::Major), "大空亡");
  EXPECT_EQ(KongwangName(Kongwang::Minor), "小空亡");
  EXPECT_EQ(KongwangName(Kongwang::None), "");
}

class InvalidBearings : public testing::TestWithParam<double> {};

// Each out-of-range value must fail the check and give an empty reading as sitting and as facing.
TEST_P(InvalidBearings, AreRefusedAsSittingAndAsFacing) {
  EXPECT_FALSE(IsBearing(GetParam()));
  EXPECT_FALSE(ReadSittingBearing(GetParam()).has_value());
  EXPECT_FALSE(ReadFacingBearing(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(OutsideTheCircle, InvalidBearings,
                         testing::Values(-1e-9, -1.0, 360.0, 360.5, 720.0,
                                         std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity()));

TEST(ValidBearings, RunFromZeroUpToButNotIncluding360) {
  // −0.0 compares equal to 0.0, so it is valid and reads as 子, like 0.
  EXPECT_TRUE(IsBearing(0.0));
  EXPECT_TRUE(IsBearing(-0.0));
  EXPECT_TRUE(IsBearing(std::nextafter(360.0, 0.0)));
  EXPECT_EQ(ReadSittingBearing(-0.0)->mountain, "子");
}

}  // namespace
