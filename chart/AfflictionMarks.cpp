#include "AfflictionMarks.h"

#include <string>
#include <string_view>
#include <vector>

#include "Afflictions.h"

namespace loshu {
namespace {

// A tint no other text of the chart stands on: the month's mark is amber, the year star red.
constexpr Color kAfflictionMark{255, 205, 215};

}  // namespace

void DrawAfflictionMarks(ChartSurface& surface, const TLoPan& chart, const Wording& words) {
  const YearAfflictions afflictions = YearAfflictionsOf(chart);
  const double fontSize = surface.FontSize();
  const Color previous = surface.FontColor();
  surface.SetFontColor(kBlack);
  for (const TPalace& palace : chart.Palaces) {
    const std::vector<std::string_view> names = AfflictionsIn(afflictions, palace.PalaceNo);
    if (names.empty()) continue;
    std::string text;
    for (const std::string_view name : names) {
      if (!text.empty()) text += ' ';
      text += words.Term(name);
    }
    // The left edge of the inner column of texts (the year star's and the trigram's), and the
    // cell's middle row, free between them.
    const double c = palace.CellSize;
    const int x = palace.X + static_cast<int>(c / 4 + c / 8 - fontSize / 2);
    const int y = palace.Y + static_cast<int>(c / 2 - fontSize / 2);
    surface.SetBrushColor(kAfflictionMark);
    surface.TextAt(x, y, text);
  }
  surface.SetBrushColor(kWhite);
  surface.SetFontColor(previous);
}

}  // namespace loshu
