#pragma once

#include <QIcon>

// The program's icon, as the window shows it: the nine palaces drawn from the program's SVG
// icon at build time, at the sizes a desktop asks of a window (16 to 128 pixels).
QIcon programIcon();
