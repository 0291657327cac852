#pragma once

namespace loshu {

// How the one redraw draws each palace. The screen's is the chart as it always was; paper's is
// for a client holding a printed page, maybe in black and white: larger texts, the mountain and
// facing stars bold and a quarter of the cell apart, the year star in a box, the period star a
// numeral, the month stars small and grey round the border, and no trigram in the cell (the
// page names each palace outside the grid, with its direction).
enum class ChartStyle { Screen, Paper };

}  // namespace loshu
