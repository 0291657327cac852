#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <QTimeZone>
#include <utility>
#include <vector>

#include "ClientCase.h"

// The fields of a case that say how the practitioner read the site: the school's rules for the
// bearing ("school"), the time zone of its dates ("zone") and who measured it, when, with what
// declination ("measured"). Each is written only when it holds something, so that a case
// without them is written as before.

// Their names, which the reader keeps out of the fields it does not know.
const std::vector<QLatin1String>& practitionerKeys();

// Reads them into `result`; an empty text, or why one is wrong ("\"zone\" is \"Mars/Base\", not
// a time zone this system knows").
QString readPractitionerFields(const QJsonObject& object, ClientCase& result);

// Why a case's own values of them cannot be written; empty when they can.
QString practitionerProblem(const ClientCase& clientCase);

// The members to write, in order, leaving out those that hold nothing.
std::vector<std::pair<QLatin1String, QJsonValue>> practitionerMembers(const ClientCase& clientCase);

// Whether an older program, which keeps these fields without reading them, would show the case
// otherwise: a school other than the default reads a bearing by other rules.
bool needsNewerReader(const ClientCase& clientCase);

// The zone a case's dates are in: its own when it names one this system knows, else `fallback`
// (the computer's, or the command line's --tz).
QTimeZone zoneOfCase(const ClientCase& clientCase, const QTimeZone& fallback);
