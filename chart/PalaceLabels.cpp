/*
 * Labels a flown palace by testing it against a fixed table of nine rules, each a label, a flag
 * for outer palaces only, and a test on the palace's stars. PalaceLabelsOf walks the table in
 * order, so the labels come out in table order, and gives none unless both the mountain and facing
 * stars are stars.
 */
#include "PalaceLabels.h"

#include <array>

#include "LoShu.h"

namespace loshu {
namespace {

struct PalaceRule {
  std::string_view label;
  bool outerOnly;  // the centre has no home of its own to return to or face
  bool (*holds)(const TPalace& p);
};

// clang-format off
constexpr std::array<PalaceRule, 9> kRules{{
    {"山星伏吟", true, [](const TPalace& p) { return p.MountainStar == p.PalaceNo; }},
    {"向星伏吟", true, [](const TPalace& p) { return p.FacingStar == p.PalaceNo; }},
    {"山星伏吟運星", true, [](const TPalace& p) { return p.MountainStar == p.PeriodStar; }},
    {"向星伏吟運星", true, [](const TPalace& p) { return p.FacingStar == p.PeriodStar; }},
    {"山星反吟", true, [](const TPalace& p) { return p.MountainStar + p.PalaceNo == 10; }},
    {"向星反吟", true, [](const TPalace& p) { return p.FacingStar + p.PalaceNo == 10; }},
    {"運山合十", false, [](const TPalace& p) { return p.PeriodStar + p.MountainStar == 10; }},
    {"運向合十", false, [](const TPalace& p) { return p.PeriodStar + p.FacingStar == 10; }},
    {"山向合十", false, [](const TPalace& p) { return p.MountainStar + p.FacingStar == 10; }},
}};
// clang-format on

}  // namespace

std::vector<std::string_view> PalaceLabelsOf(const TPalace& palace) {
  std::vector<std::string_view> labels;
  if (!IsStar(palace.MountainStar) || !IsStar(palace.FacingStar)) return labels;
  // A palace number outside 1 to 9 counts as not outer, just as the centre does, so it can get
  // only the three 合十 labels.
  const bool outer = IsPalace(palace.PalaceNo) && palace.PalaceNo != kCentre;
  for (const PalaceRule& rule : kRules) {
    // For example, palace 3 with period 2, mountain 3 and facing 8 gets 山星伏吟 (3 is its own number)
    // and 運向合十 (2 + 8 = 10), nothing else.
    if ((outer || !rule.outerOnly) && rule.holds(palace)) labels.push_back(rule.label);
  }
  return labels;
}

}  // namespace loshu
