#pragma once

#include <QString>
#include <string_view>

// The chart's texts are UTF-8; Qt's are UTF-16.
inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
