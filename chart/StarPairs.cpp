/*
 * Reads the stars met in a palace by tradition: kStars gives each star's element and meanings,
 * Meeting compares two elements along the feeding cycle, and kNamedPairs names notable pairs.
 * PairReading combines these for two stars judged in a period. StarPairsOf applies it to a
 * palace's three pairs in the period of the palace's year, and AppendRemedy gathers the remedies
 * and the advice for timely stars into one sentence, which RemedyOf returns.
 */
#include "StarPairs.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "LoShu.h"
#include "Phrase.h"
#include "Timeliness.h"

namespace loshu {
namespace {

enum class Element { Water, Earth, Wood, Metal, Fire };

// Each star's element and what tradition says it brings when timely and when not.
struct StarNature {
  std::string_view name;  // "一白"
  Element element;
  std::string_view timely;
  std::string_view untimely;
};
constexpr std::array<StarNature, 9> kStars{{
    {"一白", Element::Water, "名聲與智慧", "漂泊與腎耳之疾"},
    {"二黑", Element::Earth, "田產與醫業", "病痛"},
    {"三碧", Element::Wood, "開創與競爭得利", "是非與官訟"},
    {"四綠", Element::Wood, "文昌與學業", "感情糾葛與流言"},
    {"五黃", Element::Earth, "權威", "災病與意外"},
    {"六白", Element::Metal, "權位與升遷", "孤寡與頭部之疾"},
    {"七赤", Element::Metal, "口才與偏財", "口舌與盜劫"},
    {"八白", Element::Earth, "置產與正財", "筋骨之疾與小口不安"},
    {"九紫", Element::Fire, "喜慶與名望", "火災與目疾"},
}};

// Indexes by star - 1, so star must be 1 to 9; each caller here checks IsStar first or passes only
// 2 or 5.
const StarNature& NatureOf(int star) noexcept { return kStars[static_cast<std::size_t>(star - 1)]; }

// The cycle in which each element feeds the next: water, wood, fire, earth, metal.
constexpr int FeedingOrder(Element element) noexcept {
  switch (element) {
    case Element::Water:
      return 0;
    case Element::Wood:
      return 1;
    case Element::Fire:
      return 2;
    case Element::Earth:
      return 3;
    case Element::Metal:
      return 4;
  }
  // Reached only by a value outside the five enumerators.
  return 0;
}

// How the guest star's element meets the host's, said of the host.
std::string_view Meeting(Element host, Element guest) noexcept {
  // Adding 5 keeps the remainder non-negative. A water host (0) with a wood guest (1) gives 1, the
  // host feeding the guest; a wood host (1) with a metal guest (4) gives 3, the guest controlling
  // the host.
  const int step = (FeedingOrder(guest) - FeedingOrder(host) + 5) % 5;
  switch (step) {
    case 0:
      return "兩星同氣，吉凶俱增";
    case 1:
      return "本星生來星，氣有所洩";
    case 2:
      return "本星剋來星，勞而有得";
    case 3:
      return "來星剋本星，宜防受制";
    default:
      return "來星生本星，得其扶助";
  }
}

// The named pairs, either order.
struct NamedPair {
  int a;
  int b;
  std::string_view name;
};
constexpr std::array<NamedPair, 11> kNamedPairs{{
    {2, 5, "二五交加"},
    {2, 3, "鬥牛煞"},
    {6, 7, "交劍煞"},
    {6, 9, "火燒天門"},
    {1, 4, "一四同宮"},
    {1, 6, "一六共宗"},
    {2, 7, "二七同道"},
    {3, 8, "三八為朋"},
    {4, 9, "四九為友"},
    {3, 7, "穿心煞"},
    {7, 9, "回祿之災"},
}};

bool IsTimely(std::string_view timeliness) noexcept {
  // 退, 死 and the empty label of an out-of-range star all count as untimely.
  return timeliness == "旺" || timeliness == "生";
}

// "八白（旺）主置產與正財": the star, its timeliness and what it brings then.
std::string Described(int star, int period, const Wording& words) {
  const StarNature& nature = NatureOf(star);
  const std::string_view timeliness = TimelinessOf(star, period);
  return Phrase(
      words, "{star}（{timeliness}）主{meaning}",
      {{"{star}", words.Term(nature.name)},
       {"{timeliness}", words.Term(timeliness)},
       {"{meaning}", words.Term(IsTimely(timeliness) ? nature.timely : nature.untimely)}});
}

// Whether a star calls for the elements' remedy: 5 always, and 2, 3 and 7 out of their time.
bool CallsForRemedy(int star, int period) {
  // In period 9, 2 is 生 (one after 9) and needs no remedy, while 3 is 死 and does.
  if (star == 5) return true;
  return (star == 2 || star == 3 || star == 7) && !IsTimely(TimelinessOf(star, period));
}

std::string_view RemedyFor(int star) noexcept {
  switch (star) {
    case 2:
    case 5:
      return "以金洩土（銅器、金屬風鈴）";
    case 3:
      return "以火洩木（紅色、燈光）";
    case 7:
      return "以水洩金（靜水）";
    default:
      return {};
  }
}

}  // namespace

std::string_view PairName(int first, int second) noexcept {
  for (const NamedPair& pair : kNamedPairs) {
    if ((pair.a == first && pair.b == second) || (pair.a == second && pair.b == first)) {
      return pair.name;
    }
  }
  return {};
}

std::string PairReading(int first, int second, int period, const Wording& words) {
  if (!IsStar(first) || !IsStar(second)) return {};
  // A star meeting itself skips Meeting, whose same-element text would otherwise apply.
  const std::string_view meeting = first == second
                                       ? std::string_view("兩星相同，其性加倍")
                                       : Meeting(NatureOf(first).element, NatureOf(second).element);
  std::string reading = Phrase(words, "傳統上，{first}，遇{second}；{meeting}。",
                               {{"{first}", Described(first, period, words)},
                                {"{second}", Described(second, period, words)},
                                {"{meeting}", words.Term(meeting)}});
  // The pair's name, where it has one, leads the reading.
  if (const std::string_view name = PairName(first, second); !name.empty()) {
    return Phrase(words, "此為{name}。{reading}",
                  {{"{name}", words.Term(name)}, {"{reading}", std::move(reading)}});
  }
  return reading;
}

std::array<StarPair, 3> StarPairsOf(const TPalace& palace, const Wording& words) {
  // Judged in the period of the palace's own year, not the period the chart was drawn with.
  const int period = PeriodOf(palace.Year);
  std::array<StarPair, 3> pairs;
  for (std::size_t i = 0; i < kPalacePairs.size(); ++i) {
    const PalacePair& kind = kPalacePairs[i];
    const int first = palace.*kind.first;
    const int second = palace.*kind.second;
    pairs[i] = {kind.of, first, second, PairName(first, second),
                PairReading(first, second, period, words)};
  }
  return pairs;
}

void AppendRemedy(std::string& out, const TPalace& palace, const Wording& words) {
  const int period = PeriodOf(palace.Year);
  std::vector<std::string> parts;
  // Three slots suffice, as remedy is called three times.
  std::array<int, 3> remedied{};  // the stars remedied so far, 0 after the last
  const auto remedy = [&](int star, bool called) {
    if (!called || RemedyFor(star).empty()) return;
    for (int& done : remedied) {
      if (done == 0) {
        done = star;
        break;
      }
      // Scanning stops at the first free slot, and a star whose remedy a filled slot already has
      // is dropped. With mountain 5 and then year 2, both remedies are 以金洩土, so only 5's phrase is
      // kept.
      if (RemedyFor(done) == RemedyFor(star)) return;  // one remedy for 2 and 5 together
    }
    parts.push_back(Phrase(
        words, "{star}宜{remedy}",
        {{"{star}", words.Term(NatureOf(star).name)}, {"{remedy}", words.Term(RemedyFor(star))}}));
  };
  remedy(palace.MountainStar,
         IsStar(palace.MountainStar) && CallsForRemedy(palace.MountainStar, period));
  remedy(palace.FacingStar, IsStar(palace.FacingStar) && CallsForRemedy(palace.FacingStar, period));
  // The year star's call needs no period: only 2 and 5 bring a remedy of their own.
  remedy(palace.YearStar, YearStarCallsForRemedy(palace.YearStar));
  // Advice for a timely facing star comes before advice for a timely mountain star, and both come
  // after all remedies.
  if (IsStar(palace.FacingStar) && IsTimely(TimelinessOf(palace.FacingStar, period))) {
    parts.push_back(Phrase(words, "向星{star}當令，宜見水或動（門、走道）以催旺",
                           {{"{star}", std::to_string(palace.FacingStar)}}));
  }
  if (IsStar(palace.MountainStar) && IsTimely(TimelinessOf(palace.MountainStar, period))) {
    parts.push_back(Phrase(words, "山星{star}當令，宜靜、宜高（實牆、高櫃）以培之",
                           {{"{star}", std::to_string(palace.MountainStar)}}));
  }
  // Nothing is appended when no star calls for anything, so RemedyOf can return an empty string.
  if (parts.empty()) return;
  out += Phrase(words, "傳統上，{remedies}。", {{"{remedies}", Joined(words, "{a}；{b}", parts)}});
}

std::string RemedyOf(const TPalace& palace, const Wording& words) {
  std::string line;
  AppendRemedy(line, palace, words);
  return line;
}

}  // namespace loshu
