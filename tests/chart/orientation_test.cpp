#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CastChart.h"
#include "Formats.h"
#include "Layout.h"
#include "LoShu.h"
#include "Orientation.h"
#include "RecordingSurface.h"
#include "Redraw.h"

namespace {

using namespace loshu;

// A grid by rows, top first, as the palace numbers stand in it.
using Grid = std::array<std::array<int, 3>, 3>;

// Worked out by hand. The outer palaces clockwise on the compass from north are 坎1 艮8 震3 巽4
// 離9 坤2 兌7 乾6; with palace T at the top centre the others follow T clockwise round the
// picture: top right, middle right, bottom right, bottom centre, bottom left, middle left and
// top left. South up (T = 9) is the chart's own 4 9 2 / 3 5 7 / 8 1 6, north up (T = 1) that
// square half turned.
const std::map<int, Grid>& GridWithTop() {
  static const std::map<int, Grid> grids{
      {9, {{{4, 9, 2}, {3, 5, 7}, {8, 1, 6}}}},  //
      {1, {{{6, 1, 8}, {7, 5, 3}, {2, 9, 4}}}},  //
      {8, {{{1, 8, 3}, {6, 5, 4}, {7, 2, 9}}}},  //
      {3, {{{8, 3, 4}, {1, 5, 9}, {6, 7, 2}}}},  //
      {4, {{{3, 4, 9}, {8, 5, 2}, {1, 6, 7}}}},  //
      {2, {{{9, 2, 7}, {4, 5, 6}, {3, 8, 1}}}},  //
      {7, {{{2, 7, 6}, {9, 5, 1}, {4, 3, 8}}}},  //
      {6, {{{7, 6, 1}, {2, 5, 8}, {9, 4, 3}}}},  //
  };
  return grids;
}

// One sitting in each outer palace, with its facing palace across the centre.
struct Building {
  const char* sitting;
  int sittingPalace;
  int facingPalace;
};
constexpr std::array<Building, 8> kBuildings{{
    {"子", 1, 9},  // sits north, faces south
    {"艮", 8, 2},
    {"卯", 3, 7},
    {"辰", 4, 6},
    {"午", 9, 1},
    {"坤", 2, 8},
    {"酉", 7, 3},
    {"戌", 6, 4},
}};

// The palace at the top centre for each orientation.
int TopOf(const Building& building, Orientation orientation) {
  switch (orientation) {
    case Orientation::SouthUp:
      return 9;
    case Orientation::NorthUp:
      return 1;
    case Orientation::FacingUp:
      return building.facingPalace;
    case Orientation::SittingUp:
      return building.sittingPalace;
  }
  return 0;
}

CastChart Turned(const Building& building, Orientation orientation) {
  ChartChoice choice{115, building.sitting};
  choice.options.orientation = orientation;
  return CastChart(choice);
}

std::string What(const Building& building, Orientation orientation) {
  return std::string(building.sitting) + " " + std::string(NameOf(orientation));
}

// Calls each(building, orientation, expected grid) for the eight buildings in four orientations.
template <typename Each>
void ForEveryTurn(Each each) {
  for (const Building& building : kBuildings) {
    for (const OrientationName& entry : kOrientations) {
      each(building, entry.orientation, GridWithTop().at(TopOf(building, entry.orientation)));
    }
  }
}

// The palace numbers of a grid by its cells, read back through the trigram each cell shows.
int PalaceNamed(std::string_view trigram) {
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    if (Palace(palaceNo).name == trigram) return palaceNo;
  }
  return 0;
}

// Where the redraw writes each trigram, at the designed size (157-pixel cells from the top left).
Grid GridInPicture(const CastChart& cast) {
  RecordingSurface surface;
  Redraw(surface, cast, 472, 471);
  Grid grid{};
  for (const std::string& op : surface.ops) {
    // "text '坎' at 211,408 black"
    if (op.rfind("text '", 0) != 0) continue;
    const std::size_t close = op.find('\'', 6);
    const int palaceNo = PalaceNamed(std::string_view(op).substr(6, close - 6));
    if (palaceNo == 0) continue;
    int x = 0;
    int y = 0;
    char comma = 0;
    std::istringstream(op.substr(close + 5)) >> x >> comma >> y;
    grid[static_cast<std::size_t>(y / 157)][static_cast<std::size_t>(x / 157)] = palaceNo;
  }
  return grid;
}

// Where the terminal's grid shows each trigram: rows between the '+' lines, cells between '|'.
Grid GridInText(const std::string& text) {
  Grid grid{};
  std::istringstream lines(text);
  std::string line;
  int row = -1;
  while (std::getline(lines, line)) {
    if (line.rfind('+', 0) == 0) {
      ++row;
      continue;
    }
    if (row < 0 || line.rfind('|', 0) != 0) continue;
    std::size_t start = 1;
    for (std::size_t column = 0; column < 3; ++column) {
      const std::size_t end = line.find('|', start);
      std::istringstream words(line.substr(start, end - start));
      for (std::string word; words >> word;) {
        if (const int palaceNo = PalaceNamed(word))
          grid[static_cast<std::size_t>(row)][column] = palaceNo;
      }
      start = end + 1;
    }
  }
  return grid;
}

// The "cell" the JSON line gives each palace.
Grid GridInJson(const std::string& line) {
  Grid grid{};
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    const std::size_t at = line.find("{\"palace\":" + std::to_string(palaceNo) + ",");
    const std::size_t cell = line.find("\"cell\":[", at);
    int column = 0;
    int row = 0;
    char comma = 0;
    std::istringstream(line.substr(cell + 8)) >> column >> comma >> row;
    grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = palaceNo;
  }
  return grid;
}

std::string Shown(const Grid& grid) {
  std::string out;
  for (const auto& row : grid) {
    for (const int palaceNo : row) out += std::to_string(palaceNo);
    out += '/';
  }
  return out;
}

TEST(Orientation, EachPalaceTakesItsCellInThePicture) {
  ForEveryTurn([](const Building& building, Orientation orientation, const Grid& expected) {
    EXPECT_EQ(Shown(GridInPicture(Turned(building, orientation))), Shown(expected))
        << What(building, orientation);
  });
}

TEST(Orientation, EachPalaceTakesItsCellInTheText) {
  ForEveryTurn([](const Building& building, Orientation orientation, const Grid& expected) {
    EXPECT_EQ(Shown(GridInText(PlainText(Turned(building, orientation)))), Shown(expected))
        << What(building, orientation);
  });
}

TEST(Orientation, EachPalaceNamesItsCellInTheJson) {
  ForEveryTurn([](const Building& building, Orientation orientation, const Grid& expected) {
    const std::string line = JsonLine(Turned(building, orientation), FixedOffset(0));
    EXPECT_EQ(Shown(GridInJson(line)), Shown(expected)) << What(building, orientation);
    // The orientation follows the chart's and its choice's fields; the year's afflictions close
    // the line.
    const std::string named = ",\"orientation\":\"" + std::string(NameOf(orientation)) + "\"";
    const std::size_t at = line.rfind(named);
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(line.compare(at + named.size(), 16, ",\"afflictions\":{"), 0) << line;
  });
}

// Where the pointer rests, the tooltip reads the palace the picture shows there.
TEST(Orientation, ThePointUnderThePointerFindsTheTurnedPalace) {
  const ChartLayout layout = LayoutFor(472, 471);
  ForEveryTurn([&](const Building& building, Orientation orientation, const Grid& expected) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(PalaceAt(layout, column * 157 + 80, row * 157 + 10, orientation,
                           building.sittingPalace),
                  expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
            << What(building, orientation) << " cell " << column << "," << row;
      }
    }
  });
}

// Each cell draws its own top, right and bottom sides whichever palace stands in it, so a turned
// chart draws exactly the lines of the chart south up: its frame is as closed as the designed
// one. Only the order differs.
TEST(Orientation, TheTurnedGridDrawsTheSameFrame) {
  const auto sortedLines = [](const CastChart& cast) {
    RecordingSurface surface;
    Redraw(surface, cast, 500, 471);  // standing off the left edge, so the left side is drawn too
    std::vector<std::string> lines;
    for (const std::string& op : surface.ops) {
      if (op.rfind("line ", 0) == 0) lines.push_back(op);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  const std::vector<std::string> southUp = sortedLines(Turned(kBuildings[0], Orientation::SouthUp));
  EXPECT_EQ(southUp.size(), 9u * 3 + 1);
  ForEveryTurn([&](const Building& building, Orientation orientation, const Grid&) {
    EXPECT_EQ(sortedLines(Turned(building, orientation)), southUp) << What(building, orientation);
  });
}

// Turning moves cells only: every text a palace draws keeps its place within the palace's cell,
// so each stays upright and inside its palace, the month stars going round its border as south
// up.
TEST(Orientation, APalaceDrawsTheSameTextsMovedWithItsCell) {
  for (const Building& building : kBuildings) {
    RecordingSurface southUpSurface;
    const TLoPan southUp = Redraw(southUpSurface, Turned(building, Orientation::SouthUp), 472, 471);
    for (const OrientationName& entry : kOrientations) {
      RecordingSurface turnedSurface;
      const TLoPan turned = Redraw(turnedSurface, Turned(building, entry.orientation), 472, 471);
      for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
        RecordingSurface a;
        RecordingSurface b;
        TPalace moved = southUp.Palaces[palaceNo];
        moved.X = turned.Palaces[palaceNo].X;
        moved.Y = turned.Palaces[palaceNo].Y;
        moved.Draw(a);
        turned.Palaces[palaceNo].Draw(b);
        EXPECT_EQ(a.ops, b.ops) << What(building, entry.orientation) << " palace " << palaceNo;
      }
    }
  }
}

TEST(Orientation, NamesReadBackAndNothingElseIsOne) {
  for (const OrientationName& entry : kOrientations) {
    EXPECT_EQ(OrientationNamed(entry.name), entry.orientation) << entry.name;
  }
  for (const std::string_view name : {"", "south", "South-up", "up", "south-up "}) {
    EXPECT_FALSE(OrientationNamed(name).has_value()) << name;
  }
}

}  // namespace
