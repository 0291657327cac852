/*
 * Builds an either-or list by joining the items from left to right with translated separators.
 */
#include "Alternatives.h"

#include <QCoreApplication>

QString alternatives(const QStringList& items) {
  if (items.isEmpty()) return {};
  QString listed = items.front();
  // Only the middle items are joined here: png, svg, text gives "png, svg" before the last item is
  // added.
  for (qsizetype i = 1; i + 1 < items.size(); ++i) {
    listed = QCoreApplication::translate("Alternatives", "%1, %2").arg(listed, items[i]);
  }
  if (items.size() == 1) return listed;
  return QCoreApplication::translate("Alternatives", "%1 or %2").arg(listed, items.back());
}
