#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OuterFrame.h"
#include "RecordingSurface.h"

namespace {

// At the designed 472 x 471 the grid's 157-pixel cells fill 0 to 471 both ways: the left line
// runs down x = 0 and the bottom one along y = 471, each through its last corner pixel. At
// 944 x 942 the cells are 314 and the grid stands one pixel in from the left ((944 − 942) / 2).
TEST(OuterFrame, ClosesTheGridOnItsLeftAndBottomSides) {
  RecordingSurface designed;
  loshu::DrawOuterFrame(designed, 472, 471);
  EXPECT_EQ(designed.ops, (std::vector<std::string>{"move 0,0", "line 0,0 -> 0,472", "move 0,471",
                                                    "line 0,471 -> 472,471"}));
  RecordingSurface doubled;
  loshu::DrawOuterFrame(doubled, 944, 942);
  EXPECT_EQ(doubled.ops, (std::vector<std::string>{"move 1,0", "line 1,0 -> 1,943", "move 1,942",
                                                   "line 1,942 -> 944,942"}));
}

}  // namespace
