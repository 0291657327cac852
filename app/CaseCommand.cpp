#include "CaseCommand.h"

#include <QBuffer>

#include "CaseChoice.h"
#include "CaseFile.h"
#include "ClientReport.h"
#include "JsonWriter.h"
#include "Outputs.h"
#include "SafeFile.h"

QByteArray withCase(const QByteArray& jsonLines, const ClientCase& clientCase) {
  // In the order the case file keeps them.
  std::string members;
  loshu::JsonWriter json = loshu::JsonWriter::AfterMember(members);
  json.Key("case").BeginObject().Key("client").String(clientCase.client.toStdString());
  json.Key("site").String(clientCase.site.toStdString());
  json.Key("notes").String(clientCase.notes.toStdString()).EndObject();
  const QByteArray fields = QByteArray::fromStdString(members);
  QByteArray result;
  result.reserve(jsonLines.size() + jsonLines.count('\n') * fields.size());
  for (const QByteArray& line : jsonLines.split('\n')) {
    if (line.isEmpty()) continue;
    result += line.left(line.size() - 1) + fields + "}\n";
  }
  return result;
}

std::variant<CaseOutput, UsageError> caseOutput(const RenderRequest& request,
                                                const QDateTime& now) {
  const CaseReading reading = readCaseFile(request.casePath);
  if (!reading.clientCase) return UsageError{reading.error};
  const ClientCase clientCase = *reading.clientCase;
  loshu::ChartChoice choice = choiceOf(clientCase, now, now.timeZone());
  CaseOutput output{request, {}};
  RenderRequest& filled = output.request;
  if (request.yearsChosen) {
    choice.year = request.firstYear;
    choice.moment.reset();  // the year was chosen, not looked at now
  } else {
    filled.firstYear = filled.lastYear = choice.year;
  }
  filled.sittings = {choice.sitting};
  filled.options = choice.options;
  if (filled.report) {
    output.write = [clientCase, choice, now](QIODevice& out) {
      return writeClientReport(out, clientCase, choice, now);
    };
  } else if (filled.format == OutputFormat::Json) {
    output.write = [clientCase, filled](QIODevice& out) {
      QBuffer lines;
      lines.open(QIODevice::WriteOnly);
      const QString failure =
          outputOf(OutputFormat::Json).write(lines, filled.charts(), filled.size);
      if (!failure.isEmpty()) return failure;
      const QByteArray bytes = withCase(lines.data(), clientCase);
      return writeAll(out, bytes);
    };
  } else {
    output.write = [filled](QIODevice& out) {
      return outputOf(filled.format).write(out, filled.charts(), filled.size);
    };
  }
  return output;
}
