#pragma once

#include <QString>

#include "WindowModel.h"

class QMimeData;
class QWidget;

// A floor plan taken from a PNG or JPEG file, from the plan view's button or dropped on a
// window.

// Lays the plan in `path` under the open case (a new case of the building shown when none is
// open) as one change, undone as any other: its outline the whole image, cast from its middle,
// north up, by sectors. A file that is no plan (unreadable, not PNG or JPEG, broken, too large)
// changes nothing, and a message over `parent` names it and says why. Returns whether it was
// laid.
bool addPlanFile(WindowModel& model, const QString& path, QWidget* parent);

// The one local file a drop carries when its name is a picture's a plan may be (.png, .jpg,
// .jpeg); empty otherwise. Its bytes are checked when it is added.
QString planFileIn(const QMimeData& data);
