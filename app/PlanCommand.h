#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "CastChart.h"
#include "ClientCase.h"
#include "CommandLine.h"

// --format plan: the case's chart laid over its floor plan, as a PNG at the plan's own size, an
// SVG or an A4 PDF, by the output's extension.

// Whether --format names the plan.
bool isPlanFormat(const QString& format);
// The plan's output, asked for with a case: a file whose extension gives png, svg or pdf.
std::optional<UsageError> readPlanOutput(RenderRequest& request);
// What writes the case's plan overlay of `cast`, or why the case at `path` gives none (it has no
// plan, or its image cannot be decoded).
std::variant<std::function<QString(QIODevice&)>, UsageError> planWriter(
    const QString& path, const ClientCase& clientCase, const loshu::CastChart& cast,
    OutputFormat format);
