/*
 * Works out, from a chart's palaces, where the year's and month's afflictions fall. The year's
 * branch comes from the centre palace's ROC year, and its opposite and its 三合 frame follow by
 * index arithmetic on kBranches. The 5 and 2 stars are found by searching the nine palaces' flown
 * stars. AfflictionsIn and AfflictionsLine then read a YearAfflictions back out as names or as one
 * line of text.
 */
#include "Afflictions.h"

#include <cstddef>

#include "Ganzhi.h"
#include "LoShu.h"
#include "Mountains.h"
#include "Phrase.h"
#include "RocYear.h"

namespace loshu {
namespace {

std::string_view BranchAt(int index) noexcept {
  // Wraps any index, negative or past 11, into 0..11: 13 gives 1, and -1 gives 11.
  return kBranches[static_cast<std::size_t>((index % 12 + 12) % 12)];
}

BranchPlace PlaceOfBranch(int index) noexcept {
  const std::string_view name = BranchAt(index);
  return {name, PlaceOfMountain(name).palace};
}

// The palace where `star` stands among the stars `starIn` gives each palace.
template <typename StarIn>
int PalaceOfStar(int star, StarIn starIn) {
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    if (starIn(palaceNo) == star) return palaceNo;
  }
  // No palace from 1 to 9 holds the star.
  return 0;
}

}  // namespace

YearAfflictions YearAfflictionsOf(const TLoPan& chart) {
  // The flying year is that of the centre palace's ROC year, turned Gregorian before its ganzhi is
  // taken.
  const int branch = YearGanzhi(GregorianOfRoc(chart.Palaces[kCentre].Year)).BranchIndex();
  // The branches of a 三合 frame lie four apart (申子辰, 亥卯未, 寅午戌, 巳酉丑); the frame's
  // strongest, its 帝旺, is the one among 子 卯 午 酉, and 三煞 sits opposite it with a branch
  // either side.
  int strongest = branch;
  while (strongest % 3 != 0) strongest = (strongest + 4) % 12;
  // Adding 4 keeps within the frame and steps the index's remainder mod 3 through all three
  // values, so at most two steps reach a multiple of 3. Branch 2 goes 2 → 6, so sansha is 12 and
  // BranchAt gives 11, 0, 1.
  const int sansha = strongest + 6;
  YearAfflictions afflictions;
  afflictions.taisui = PlaceOfBranch(branch);
  afflictions.suipo = PlaceOfBranch(branch + 6);
  afflictions.sansha = {BranchAt(sansha - 1), BranchAt(sansha), BranchAt(sansha + 1)};
  afflictions.sanshaPalace = PlaceOfBranch(sansha).palace;
  const auto yearStar = [&](int palaceNo) { return chart.Palaces[palaceNo].YearStar; };
  // Either stays 0 when no palace holds that year star.
  afflictions.wuhuang = PalaceOfStar(5, yearStar);
  afflictions.erhei = PalaceOfStar(2, yearStar);
  return afflictions;
}

MonthAfflictions MonthAfflictionsOf(const TLoPan& chart, int month) {
  // month indexes each palace's MonthStars directly.
  const auto monthStar = [&](int palaceNo) { return chart.Palaces[palaceNo].MonthStars[month]; };
  return {PalaceOfStar(5, monthStar), PalaceOfStar(2, monthStar)};
}

// A palace holding none of them gets an empty list.
std::vector<std::string_view> AfflictionsIn(const YearAfflictions& afflictions, int palaceNo) {
  std::vector<std::string_view> names;
  if (afflictions.taisui.palace == palaceNo) names.push_back("太歲");
  if (afflictions.suipo.palace == palaceNo) names.push_back("歲破");
  if (afflictions.sanshaPalace == palaceNo) names.push_back("三煞");
  if (afflictions.wuhuang == palaceNo) names.push_back("五黃");
  if (afflictions.erhei == palaceNo) names.push_back("二黑");
  return names;
}

std::string AfflictionsLine(const YearAfflictions& afflictions, const Wording& words) {
  const auto trigram = [&](int palaceNo) { return words.Term(TrigramOf(palaceNo)); };
  return Phrase(words,
                "流年 太歲{taisui}（{taisuiAt}） 歲破{suipo}（{suipoAt}） "
                "三煞{sansha1}{sansha2}{sansha3}（{sanshaAt}） 五黃{wuhuang} 二黑{erhei}",
                {{"{taisui}", words.Term(afflictions.taisui.mountain)},
                 {"{taisuiAt}", trigram(afflictions.taisui.palace)},
                 {"{suipo}", words.Term(afflictions.suipo.mountain)},
                 {"{suipoAt}", trigram(afflictions.suipo.palace)},
                 {"{sansha1}", words.Term(afflictions.sansha[0])},
                 {"{sansha2}", words.Term(afflictions.sansha[1])},
                 {"{sansha3}", words.Term(afflictions.sansha[2])},
                 {"{sanshaAt}", trigram(afflictions.sanshaPalace)},
                 {"{wuhuang}", trigram(afflictions.wuhuang)},
                 {"{erhei}", trigram(afflictions.erhei)}});
}

}  // namespace loshu
