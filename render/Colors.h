#pragma once

#include <QColor>

#include "ChartSurface.h"

// The chart's colours and Qt's, one into the other.
inline QColor toQColor(loshu::Color c) { return QColor(c.red, c.green, c.blue); }
inline loshu::Color toChartColor(const QColor& c) {
  return loshu::Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
}
