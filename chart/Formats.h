#pragma once

#include <string>
#include <string_view>

#include "LoPan.h"

// A flown chart as text, for scripts, terminals and screen readers. All texts are UTF-8.
namespace loshu {

// The chart as one compact JSON object, without a line end:
// {"year":113,"sitting":"丙","facing":"壬","period":9,"replacement":false,"patterns":[...],
//  "palaces":[{"palace":1,"trigram":"坎","period":5,"mountain":8,"facing":1,"year":8,
//  "months":[1,9,8,7,6,5,4,3,2,1,9,8]},...]}, the palaces 1 to 9 in that order, the centre's
// trigram "中". The top "period" is the chart's natal period, a palace's "period" its period
// star. Characters are written as they are; only what JSON requires is escaped, and bytes that
// are not UTF-8 become U+FFFD.
std::string JsonLine(const TLoPan& chart);

// The chart as the window shows it, south at the top, for a terminal: a line with the heading
// (HeadingOf) and the patterns ("民國113年 坐丙向壬 九運 雙星到坐 山星反吟"), then the 3 x 3 grid
// drawn with ASCII lines, each cell with its texts in the window's places. Every line ends in '\n';
// the grid's lines all have the same display width.
std::string PlainText(const TLoPan& chart);

// The chart in words for a screen reader: the heading and the patterns, ending in "。"
// ("民國113年 坐丙向壬 九運 雙星到坐 山星反吟。"),
// then one sentence a line for palaces 1 to 9, each with its direction but the centre's:
// "坎宮（北）：運星五，山星8，向星1，年星8，月星1、9、8、7、6、5、4、3、2、1、9、8。",
// "中宮：運星九，…".
std::string Describe(const TLoPan& chart);

// The columns a text takes in a terminal: two for each wide or fullwidth character (Chinese
// characters among them), none for control characters, one for any other.
int DisplayWidth(std::string_view utf8) noexcept;

}  // namespace loshu
