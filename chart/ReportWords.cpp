/*
 * Formats two lines of the client report, the period and its source, and the orientation, by
 * wrapping a Phrase template around the text built so far, one step at a time. Degrees are printed
 * to a tenth, and offsets carry an explicit sign when positive.
 */
#include "ReportWords.h"

#include <cstdio>

#include "Bearing.h"
#include "Heading.h"
#include "IsoTime.h"
#include "Phrase.h"
#include "RocYear.h"

namespace loshu {
namespace {

// "187.2°": degrees to a tenth.
std::string Degrees(double value) {
  char text[32];
  // "%.1f" rounds to one decimal, so 7.16 prints "7.2"; 32 characters hold any such double.
  std::snprintf(text, sizeof text, "%.1f", value);
  return std::string(text) + "°";
}

// Only a positive value gets "+"; a negative one keeps the "-" from printf, and zero prints "0.0°"
// unsigned.
std::string SignedDegrees(double value) { return (value > 0 ? "+" : "") + Degrees(value); }

}  // namespace

std::string PeriodSourceWords(const CastChart& cast, const UtcOffset& zone, const Wording& words) {
  const ChartChoice& choice = cast.choice();
  const std::string period = words.Term(PeriodName(cast.chart().Period));
  // A building date wins over a period chosen in the options, which wins over the chart's year; a
  // period of 0 means none was chosen.
  if (choice.built) {
    return Phrase(words, "元運：{period}（依建造日期 {date}）",
                  {{"{period}", period}, {"{date}", IsoDate(LocalDate(*choice.built, zone))}});
  }
  if (choice.options.period != 0) {
    return Phrase(words, "元運：{period}（依指定的元運）", {{"{period}", period}});
  }
  return Phrase(words, "元運：{period}（依流年 民國{roc}年）",
                {{"{period}", period},
                 {"{roc}", std::to_string(choice.year)},
                 {"{ad}", std::to_string(GregorianOfRoc(choice.year))}});
}

std::string OrientationWords(const CastChart& cast, const Wording& terms) {
  const TLoPan& chart = cast.chart();
  const std::string mountains = Phrase(
      terms, "坐{sitting}向{facing}",
      {{"{sitting}", terms.Term(chart.Sitting)}, {"{facing}", terms.Term(chart.FacingMountain())}});
  // Without a bearing only the mountains can be named, with no degrees, lean or void.
  if (!cast.choice().bearing) {
    return Phrase(terms, "坐向：{mountains}（依所選山向，未量度數）", {{"{mountains}", mountains}});
  }
  const BearingReading& bearing = *cast.choice().bearing;
  std::string words =
      Phrase(terms, "坐向：向 {facingDegrees}，坐 {sittingDegrees}，{mountains}，離中線 {offset}",
             {{"{facingDegrees}", Degrees(bearing.facingDegrees)},
              {"{sittingDegrees}", Degrees(bearing.sittingDegrees)},
              {"{mountains}", mountains},
              {"{offset}", SignedDegrees(bearing.offset)}});
  // Each later step wraps the whole previous text as {orientation}, so the lean, the void and the
  // school note follow in that order.
  if (bearing.leansTo.empty()) {
    words = Phrase(terms, "{orientation}，不兼", {{"{orientation}", std::move(words)}});
  } else {
    words = Phrase(terms,
                   "{orientation}，坐{sitting}兼{sittingLean}、向{facing}兼{facingLean}（{lean}）",
                   {{"{orientation}", std::move(words)},
                    {"{sitting}", terms.Term(bearing.mountain)},
                    {"{sittingLean}", terms.Term(bearing.leansTo)},
                    {"{facing}", terms.Term(bearing.facingMountain)},
                    {"{facingLean}", terms.Term(bearing.facingLeansTo)},
                    {"{lean}", terms.Term(LeanName(bearing.lean))}});
  }
  if (bearing.kongwang != Kongwang::None) {
    words = Phrase(terms, "{orientation}，犯{void}",
                   {{"{orientation}", std::move(words)},
                    {"{void}", terms.Term(KongwangName(bearing.kongwang))}});
  }
  // An empty school note adds nothing to the line.
  if (std::string note = SchoolNote(bearing.school, terms); !note.empty()) {
    words = Phrase(terms, "{orientation}（依{school}之說）",
                   {{"{orientation}", std::move(words)}, {"{school}", std::move(note)}});
  }
  return words;
}

}  // namespace loshu
