#pragma once

#include <QRectF>
#include <QString>

#include "ClientCase.h"
#include "DeskSettings.h"

class QPainter;

// The practitioner's part of a report's head: the letterhead above the client, and who measured
// the site under the address.

// Draws the letterhead at the top of `area`: the logo (when its image reads) at the left, the
// name and the contact line beside it, and a rule under them. Returns the height it took; 0 for
// an empty letterhead.
qreal paintLetterhead(QPainter& painter, const Letterhead& letterhead, const QRectF& area);

// "量度：張大師，2026-12-10，磁偏角 -4.5°（記錄，未套用於向度）", leaving out what the case does
// not say; empty when it says none of them.
QString measuredWords(const CaseMeasurement& measured);
