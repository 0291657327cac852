#pragma once

#include <QString>

#include "LoPan.h"

// Which way is up on a chart drawn on paper, in a sentence a client follows, with the
// practitioner's name for the orientation beside it: "圖的上方是南方（南方在上）".
QString whichWayIsUp(const TLoPan& chart);
