/*
 * Turns a cast chart's readings into sentences a client follows. plainBearingWords builds one
 * paragraph clause by clause from the bearing reading: the sitting and facing mountains, the
 * offset from the facing mountain's centre line, any lean with its kind and chart, then the void
 * warning. patternPeriodNote cautions when the building's period differs from its year's.
 */
#include "PlainWords.h"

#include <QCoreApplication>
#include <cmath>

#include "Bearing.h"
#include "Heading.h"
#include "LoShu.h"
#include "Mountains.h"
#include "Patterns.h"
#include "Timeliness.h"
#include "TranslatedTerms.h"

namespace {

// "東南方的巽山": a mountain with the direction of its palace.
QString mountainWithDirection(std::string_view mountain) {
  // The direction word is that of the palace PlaceOfMountain gives the mountain.
  const int palace = loshu::PlaceOfMountain(mountain).palace;
  return QCoreApplication::translate("ClientReport", "%1方的%2山")
      .arg(shownTerm(loshu::Direction(palace)), shownTerm(mountain));
}

// One decimal and a degree sign: 12 shows as "12.0°".
QString degrees(double value) { return QString::number(value, 'f', 1) + QChar(0x00B0); }

}  // namespace

QString plainBearingWords(const loshu::CastChart& cast) {
  if (!cast.choice().bearing) return {};
  const loshu::BearingReading& bearing = *cast.choice().bearing;
  QString words = QCoreApplication::translate("ClientReport", "白話：房子背靠%1，面向%2；")
                      .arg(mountainWithDirection(bearing.mountain),
                           mountainWithDirection(bearing.facingMountain));
  // Offsets under 0.05 would show as "0.0°", so they are worded as on the line; the same threshold
  // decides below whether "偏得不多" is said.
  if (std::abs(bearing.offset) < 0.05) {
    words += QCoreApplication::translate("ClientReport", "向度正在%1山的中線上，")
                 .arg(shownTerm(bearing.facingMountain));
  } else {
    words += QCoreApplication::translate("ClientReport", "向度比%1山的中線%2偏了%3，")
                 .arg(shownTerm(bearing.facingMountain),
                      bearing.offset > 0 ? QCoreApplication::translate("ClientReport", "順時針")
                                         : QCoreApplication::translate("ClientReport", "逆時針"),
                      degrees(std::abs(bearing.offset)));
  }
  if (bearing.leansTo.empty()) {
    if (std::abs(bearing.offset) >= 0.05) {
      words += QCoreApplication::translate("ClientReport", "偏得不多，");
    }
    words += QCoreApplication::translate("ClientReport", "不算兼向，照一般的下卦排盤。");
  } else {
    words +=
        QCoreApplication::translate("ClientReport", "偏得較多，已靠向隔壁的%1山（術語叫「兼%1」）")
            .arg(shownTerm(bearing.facingLeansTo));
    switch (bearing.lean) {
      case loshu::Lean::OtherTrigram:
        words += QCoreApplication::translate("ClientReport", "，而且%1山屬於另一卦（出卦）")
                     .arg(shownTerm(bearing.facingLeansTo));
        break;
      case loshu::Lean::OtherPolarity:
        words += QCoreApplication::translate("ClientReport", "，兩山一陰一陽（陰陽差錯）");
        break;
      case loshu::Lean::SamePolarity:
        words += QCoreApplication::translate("ClientReport", "，兩山陰陽相同（同陰陽）");
        break;
      case loshu::Lean::None:
        break;
    }
    // The chart used follows bearing.replacement, not the kind of lean.
    words += bearing.replacement
                 ? QCoreApplication::translate("ClientReport", "，所以要改用替卦排盤。")
                 : QCoreApplication::translate("ClientReport", "，一般仍照下卦排盤。");
  }
  // Added after either branch, so any reading near a boundary ends with the advice to measure
  // again.
  switch (bearing.kongwang) {
    case loshu::Kongwang::Major:
      words += QCoreApplication::translate(
          "ClientReport", "這個向度貼近兩卦的交界線（大空亡），兩邊的盤都說不準，請重新量度確認。");
      break;
    case loshu::Kongwang::Minor:
      words += QCoreApplication::translate(
          "ClientReport", "這個向度貼近同一卦兩山的交界線（小空亡），請重新量度確認。");
      break;
    case loshu::Kongwang::None:
      break;
  }
  return words;
}

QString patternPeriodNote(const TLoPan& chart) {
  const int natal = chart.Period;
  const int now = loshu::YearPeriodOf(chart);
  if (natal == now || loshu::PatternsOf(chart).empty()) return {};
  // The natal period's number doubles as its prosperous star (%3), and %4 is how timely that star
  // is in the current period.
  return QCoreApplication::translate(
             "ClientReport",
             "注意：以上格局是依房子本身的%1盤看的；現在已是%2，%1的當旺星%3到了%2屬「%4」氣，"
             "這些格局的吉凶已不如當運時，例如%1的旺山旺向到了%2不再代表現在大旺。")
      .arg(shownTerm(loshu::PeriodName(natal)), shownTerm(loshu::PeriodName(now)))
      .arg(natal)
      .arg(shownTerm(loshu::TimelinessOf(natal, now)));
}
