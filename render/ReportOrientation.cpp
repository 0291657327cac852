/*
 * Says, in one sentence for a client, which compass direction lies at the top of a paper chart.
 * The palace found at {1, 0} for the chart's orientation and sitting palace gives the direction's
 * shown term. The orientation picks the sentence around it.
 */
#include "ReportOrientation.h"

#include <QCoreApplication>

#include "LoShu.h"
#include "Orientation.h"
#include "TranslatedTerms.h"

QString whichWayIsUp(const TLoPan& chart) {
  const int top = loshu::PalaceIn({1, 0}, chart.Turned, chart.SittingPalace());
  const QString direction = shownTerm(loshu::Direction(top));
  switch (chart.Turned) {
    case loshu::Orientation::NorthUp:
      return QCoreApplication::translate("ClientReport", "圖的上方是%1方（北方在上）")
          .arg(direction);
    case loshu::Orientation::FacingUp:
      return QCoreApplication::translate("ClientReport", "圖的上方是房子面向的%1方（向首在上）")
          .arg(direction);
    case loshu::Orientation::SittingUp:
      return QCoreApplication::translate("ClientReport", "圖的上方是房子背靠的%1方（坐山在上）")
          .arg(direction);
    case loshu::Orientation::SouthUp:
      // SouthUp leaves the switch for the last sentence, which also answers any value no case
      // names.
      break;
  }
  return QCoreApplication::translate("ClientReport", "圖的上方是%1方（南方在上，羅盤圖的慣例）")
      .arg(direction);
}
