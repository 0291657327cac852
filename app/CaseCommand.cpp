#include "CaseCommand.h"

#include <QBuffer>

#include "CaseChoice.h"
#include "CaseFile.h"
#include "ClientReport.h"
#include "Formats.h"
#include "JsonWriter.h"
#include "Outputs.h"
#include "PractitionerFields.h"
#include "PlanCommand.h"
#include "PlanJson.h"
#include "SafeFile.h"

QByteArray withCase(const QByteArray& jsonLines, const ClientCase& clientCase,
                    const QTimeZone& zone) {
  // In the order the case file keeps them.
  std::string members;
  loshu::JsonWriter json = loshu::JsonWriter::AfterMember(members);
  json.Key("case").BeginObject().Key("client").String(clientCase.client.toStdString());
  json.Key("site").String(clientCase.site.toStdString());
  json.Key("notes").String(clientCase.notes.toStdString()).EndObject();
  const QByteArray fields = QByteArray::fromStdString(members);
  const QByteArray occupants =
      QByteArray::fromStdString(loshu::OccupantsMember(occupantsOf(clientCase, zone)));
  const QByteArray plan =
      clientCase.plan ? QByteArray::fromStdString(loshu::PlanMember(clientCase.plan->placement))
                      : QByteArray();
  QByteArray result;
  result.reserve(jsonLines.size() +
                 jsonLines.count('\n') * (fields.size() + occupants.size() + plan.size()));
  // The case follows the fields the line had before the year's afflictions were read, which
  // come after it. The member's name cannot stand inside a string, where quotes are escaped.
  for (const QByteArray& line : jsonLines.split('\n')) {
    if (line.isEmpty()) continue;
    qsizetype at = line.lastIndexOf(R"(,"afflictions":)");
    if (at < 0) at = line.size() - 1;
    result += line.left(at) + fields + line.mid(at).chopped(1) + occupants + plan + "}\n";
  }
  return result;
}

namespace {

// The case's chart written as the table of outputs writes it; a JSON line then ends with the
// case.
QString writeCaseChart(QIODevice& out, const RenderRequest& request, const ClientCase& clientCase,
                       const QTimeZone& zone) {
  const OutputKind& kind = outputOf(request.format);
  if (kind.format != OutputFormat::Json) return kind.write(out, request.charts(), request.size);
  QBuffer lines;
  lines.open(QIODevice::WriteOnly);
  const QString failure = kind.write(lines, request.charts(), request.size);
  if (!failure.isEmpty()) return failure;
  return writeAll(out, withCase(lines.data(), clientCase, zone));
}

}  // namespace

std::variant<CaseOutput, UsageError> caseOutput(const RenderRequest& request,
                                                const QDateTime& moment) {
  const CaseReading reading = readCaseFile(request.casePath);
  if (!reading.clientCase) return UsageError{reading.error};
  ClientCase clientCase = *reading.clientCase;
  if (request.school) clientCase.school = *request.school;
  // The case's dates are in its own zone, unless --tz names another.
  const QDateTime now =
      request.zoneChosen ? moment : moment.toTimeZone(zoneOfCase(clientCase, moment.timeZone()));
  loshu::ChartChoice choice = choiceOf(clientCase, now, now.timeZone());
  if (request.orientation) choice.options.orientation = *request.orientation;
  if (request.yearsChosen) {
    choice.year = request.firstYear;
    choice.moment.reset();  // the year was chosen, not looked at now
  }
  CaseOutput output{request, {}};
  RenderRequest& filled = output.request;
  // The case's chart is the chart of its choice, bearing and building's date included, for the
  // year alone, as --year gives it: the moment of now names no month in its outputs.
  loshu::ChartChoice ofTheYear = choice;
  ofTheYear.moment.reset();
  filled.take(ofTheYear);
  filled.sittings = {choice.sitting};
  if (!request.yearsChosen) filled.firstYear = filled.lastYear = choice.year;
  if (filled.plan) {
    auto plan =
        planWriter(request.casePath, clientCase, loshu::CastChart(ofTheYear), filled.format);
    if (auto* error = std::get_if<UsageError>(&plan)) return *error;
    output.write = std::get<std::function<QString(QIODevice&)>>(std::move(plan));
  } else if (filled.report) {
    output.write = [clientCase, choice, now](QIODevice& out) {
      return writeClientReport(out, clientCase, choice, now);
    };
  } else {
    output.write = [clientCase, filled, zone = now.timeZone()](QIODevice& out) {
      return writeCaseChart(out, filled, clientCase, zone);
    };
  }
  return output;
}
