/*
 * Checks and carries out --format plan. readPlanOutput checks the request as its arguments are
 * read: it needs a case and an output file named .png, .svg or .pdf, and it sets the request's
 * plan flag and format from that extension. planWriter later turns the case's floor plan and a
 * cast chart into a writer for that format, or into a usage error that names the case file.
 */
#include "PlanCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLatin1String>

#include "PlanPicture.h"

namespace {

constexpr QLatin1String kPlan("plan");

// Puts the path, in the platform's separators, before the problem: "'%1': %2".
QString named(const QString& path, const QString& problem) {
  return QCoreApplication::translate("CommandLine", "'%1': %2")
      .arg(QDir::toNativeSeparators(path), problem);
}

}  // namespace

bool isPlanFormat(const QString& format) { return format == kPlan; }

std::optional<UsageError> readPlanOutput(RenderRequest& request) {
  if (request.casePath.isEmpty()) {
    return UsageError{QCoreApplication::translate("CommandLine",
                                                  "plan is drawn from a case file's floor plan; "
                                                  "give one.")};
  }
  if (request.output.isEmpty()) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "plan is not written to standard output; give --output "
                                    "FILE (.png, .svg or .pdf).")};
  }
  // Null for an unknown suffix. A known suffix of another format, such as json, is refused as
  // well.
  const OutputKind* kind = outputForExtension(QFileInfo(request.output).suffix());
  if (!kind || (kind->format != OutputFormat::Png && kind->format != OutputFormat::Svg &&
                kind->format != OutputFormat::Pdf)) {
    return UsageError{
        QCoreApplication::translate("CommandLine",
                                    "'%1': plan is written as .png, .svg or .pdf; name the "
                                    "output so.")
            .arg(request.output)};
  }
  request.plan = true;
  request.format = kind->format;
  return std::nullopt;
}

std::variant<std::function<QString(QIODevice&)>, UsageError> planWriter(
    const QString& path, const ClientCase& clientCase, const loshu::CastChart& cast,
    OutputFormat format) {
  if (!clientCase.plan) {
    return UsageError{named(path, QCoreApplication::translate("CommandLine",
                                                              "the case has no floor plan to "
                                                              "draw; add one in the window's "
                                                              "plan view."))};
  }
  // Copied, so the writer keeps its own plan after `clientCase` is gone.
  const CasePlan plan = *clientCase.plan;
  // Decoded here only to refuse a plan that cannot be decoded as a usage error, before anything is
  // written; the decoded result is dropped.
  if (auto decoded = decodedPlan(plan); std::holds_alternative<QString>(decoded)) {
    return UsageError{named(path, std::get<QString>(decoded))};
  }
  // Any format other than Svg and Pdf is drawn as PNG; readPlanOutput lets only these three
  // through.
  const auto write = format == OutputFormat::Svg   ? &writePlanSvg
                     : format == OutputFormat::Pdf ? &writePlanPdf
                                                   : &writePlanPng;
  // Captures the plan, the chart and the function by value, so the writer can run after the
  // caller's objects are gone.
  return std::function<QString(QIODevice&)>(
      [plan, cast, write](QIODevice& out) { return write(out, cast, plan); });
}
