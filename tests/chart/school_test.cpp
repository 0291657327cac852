#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "Bearing.h"
#include "BearingWords.h"
#include "CastChart.h"
#include "ChartChoice.h"
#include "Formats.h"
#include "ReportWords.h"
#include "School.h"

namespace {

using namespace loshu;

constexpr School kWide{};               // a lean from 4.5°, 同陰陽 without 替卦
constexpr School kNarrow{3, false};     // a lean from 3°
constexpr School kWideSame{4.5, true};  // 同陰陽 calls for 替卦
constexpr School kNarrowSame{3, true};

struct SchoolCase {
  double sitting;
  School school;
  std::string_view leansTo;  // empty: no 兼
  Lean lean;
  bool replacement;
};

void PrintTo(const SchoolCase& c, std::ostream* os) {
  *os << c.sitting << "° from " << c.school.leanFrom
      << (c.school.samePolarityReplacement ? " 同陰陽替卦" : "");
}

class SchoolBearings : public testing::TestWithParam<SchoolCase> {};

// Worked on the luopan: 子 (yin) is centred on 0°, 癸 (yin, 坎) clockwise of it; 巽 (yin) on
// 135°, 辰 (yang, 巽) anticlockwise of it; 卯 (yin) on 90°; 癸 on 15°, 丑 (艮) clockwise of it.
// A bearing leans when it lies further off the centre line than the school's lean starts; a
// lean of 出卦 or 陰陽差錯 calls for 替卦 in every school, 同陰陽 only where the school says so.
TEST_P(SchoolBearings, DecideTheLeanAndTheReplacementByTheSchoolsRules) {
  const SchoolCase& c = GetParam();
  const BearingReading reading = *ReadSittingBearing(c.sitting, c.school);
  EXPECT_EQ(reading.leansTo, c.leansTo);
  EXPECT_EQ(reading.lean, c.lean);
  EXPECT_EQ(reading.replacement, c.replacement);
  EXPECT_EQ(reading.school, c.school);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, SchoolBearings,
    testing::Values(
        // 3.5° off 子: a lean toward 癸 from 3°, none from 4.5°.
        SchoolCase{3.5, kNarrow, "癸", Lean::SamePolarity, false},
        SchoolCase{3.5, kWide, "", Lean::None, false},
        SchoolCase{3.5, kNarrowSame, "癸", Lean::SamePolarity, true},
        SchoolCase{3.5, kWideSame, "", Lean::None, false},
        // Exactly 3° off is not yet a lean; exactly 4.5° off leans only from 3°.
        SchoolCase{93.0, kNarrow, "", Lean::None, false},
        SchoolCase{4.5, kWide, "", Lean::None, false},
        SchoolCase{4.5, kNarrow, "癸", Lean::SamePolarity, false},
        // 子 toward 癸 at 7°: 同陰陽, 替卦 only with the option.
        SchoolCase{7.0, kWide, "癸", Lean::SamePolarity, false},
        SchoolCase{7.0, kWideSame, "癸", Lean::SamePolarity, true},
        SchoolCase{7.0, kNarrowSame, "癸", Lean::SamePolarity, true},
        // 4° anticlockwise of 巽 toward 辰: 陰陽差錯 from 3° only, then 替卦 in both.
        SchoolCase{131.0, kNarrow, "辰", Lean::OtherPolarity, true},
        SchoolCase{131.0, kWide, "", Lean::None, false},
        SchoolCase{131.0, kNarrowSame, "辰", Lean::OtherPolarity, true},
        // 癸 toward 丑 at 7.4°: 出卦 calls for 替卦 whatever the school.
        SchoolCase{22.4, kWide, "丑", Lean::OtherTrigram, true},
        SchoolCase{22.4, kNarrowSame, "丑", Lean::OtherTrigram, true}));

TEST(SchoolBearing, TheVoidStaysBeyondSixDegreesInEverySchool) {
  for (const School school : {kWide, kNarrow, kWideSame, kNarrowSame}) {
    EXPECT_EQ(ReadSittingBearing(6.0, school)->kongwang, Kongwang::None);
    EXPECT_EQ(ReadSittingBearing(6.1, school)->kongwang, Kongwang::Minor);
  }
}

TEST(SchoolBearing, AFacingBearingLeansBothEndsByTheSameRule) {
  // Facing 183.5° sits on 3.5°: 子山午向兼癸丁 from 3°.
  const BearingReading reading = *ReadFacingBearing(183.5, kNarrow);
  EXPECT_EQ(reading.leansTo, "癸");
  EXPECT_EQ(reading.facingLeansTo, "丁");
  EXPECT_EQ(ReadFacingBearing(183.5)->lean, Lean::None);
}

struct NoteCase {
  School school;
  std::string_view note;
};

// Named by its note: printed byte by byte, the struct's padding would be read uninitialised.
void PrintTo(const NoteCase& noteCase, std::ostream* out) { *out << '"' << noteCase.note << '"'; }

class SchoolNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(SchoolNotes, NameOnlyTheRulesThatAreNotTheDefault) {
  EXPECT_EQ(SchoolNote(GetParam().school), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(Rules, SchoolNotes,
                         testing::Values(NoteCase{kWide, ""}, NoteCase{kNarrow, "3°起兼"},
                                         NoteCase{kWideSame, "同陰陽用替卦"},
                                         NoteCase{kNarrowSame, "3°起兼、同陰陽用替卦"}));

ChartChoice BySittingBearing(double degrees, const School& school) {
  ChartChoice choice(115);
  ChooseBearing(choice, *ReadSittingBearing(degrees, school));
  return choice;
}

// The bearing's member of a JSON line, from its name to its closing brace.
std::string BearingMember(const ChartChoice& choice) {
  const std::string line = JsonLine(CastChart(choice), FixedOffset(0));
  const std::size_t from = line.find(R"("bearing":)");
  if (from == std::string::npos) return {};
  int depth = 0;
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == '{') ++depth;
    if (line[i] == '}' && --depth == 0) return line.substr(from, i + 1 - from);
  }
  return line.substr(from);
}

TEST(SchoolOutputs, SayWhichRuleReadTheBearingWhereItIsNotTheDefault) {
  // 子 at 3.5° from 3° with 同陰陽 替卦: 子山午向兼癸丁 同陰陽, then 替卦 as called for.
  const ChartChoice narrow = BySittingBearing(3.5, kNarrowSame);
  const CastChart cast(narrow);
  EXPECT_TRUE(cast.chart().Replacement);
  const std::string words = BearingWords(narrow, cast.chart());
  EXPECT_EQ(words.rfind("子山午向兼癸丁 同陰陽（3°起兼、同陰陽用替卦） → 替卦", 0), 0u) << words;
  EXPECT_EQ(BearingMember(narrow),
            R"("bearing":{"facing_degrees":183.5,"sitting_degrees":3.5,"mountain":"子",)"
            R"("offset":3.5,"leans_to":"癸","lean":"同陰陽","replacement":true,)"
            R"("kongwang":null,"school":{"lean_from":3,"same_polarity_replacement":true}})");
  const std::string orientation = OrientationWords(cast);
  EXPECT_NE(orientation.find("（依3°起兼、同陰陽用替卦之說）"), std::string::npos) << orientation;

  // The default school is said nowhere: the outputs read as they always did.
  const ChartChoice wide = BySittingBearing(3.5, kWide);
  const CastChart wideCast(wide);
  EXPECT_EQ(BearingWords(wide, wideCast.chart()), "子山午向");
  EXPECT_EQ(BearingMember(wide),
            R"("bearing":{"facing_degrees":183.5,"sitting_degrees":3.5,"mountain":"子",)"
            R"("offset":3.5,"leans_to":null,"lean":null,"replacement":false,"kongwang":null})");
  EXPECT_EQ(OrientationWords(wideCast).find("依"), std::string::npos);
}

}  // namespace
