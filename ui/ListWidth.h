#pragma once

#include <QComboBox>
#include <QRect>

// A drop-down list in its place on the top panel. Items wider than its designed place (the
// mountains in English, "NE1 丑 chǒu") widen it to the left, as far as `leftmost`; items that
// fit keep the designed place. The list's popup is as wide as its widest item whatever the
// list's own width, so that every item reads whole there.
void fitListToItems(QComboBox& list, const QRect& designed, int leftmost);
