#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

#include "ClientCase.h"
#include "DiskVersion.h"
#include "WriteFailure.h"

// The case file: a small UTF-8 JSON document (extension .flystar), for example
//   {"format": "flystar-case", "version": 1, "client": "王小明", "site": "台北市大安區…",
//    "facing_bearing": 187.2, "sitting": null, "built": "2005-06-01", "period": null,
//    "replacement": null, "notes": "大門在東南",
//    "occupants": [{"name": "林美華", "birth": "1980-05-01", "sex": "female"}]}
// ("occupants" only when there are some: an older program keeps them as a field it does not
// know, so the version stays 1).
// Its messages are one line in English, as the command line's, naming the file first.

// The latest version of the case file this program reads. It writes the first version, which
// every older program reads alike, unless the case reads its bearing by a school other than the
// default (PractitionerFields.h): an older program would show another chart for it.
inline constexpr int kCaseFileVersion = 2;
inline constexpr int kFirstCaseFileVersion = 1;
// The most a case file holds, with room for a floor plan of 20 MB as a data URL: the reader
// refuses a larger file (and never reads past this), and the writer never writes one.
inline constexpr qint64 kMostCaseFileBytes = 64 * 1024 * 1024;

// The most characters a case's notes hold (UTF-16 units, as the dialog counts them), about
// thirty pages: a single line much longer than this takes the notes field seconds to lay out at
// every keystroke. The reader refuses longer notes and the writer never writes them.
inline constexpr qsizetype kMostNoteCharacters = 50000;

// What reading a case file gives: the case, or why the file holds none.
struct CaseReading {
  std::optional<ClientCase> clientCase;
  QString error;        // empty when clientCase is set: "'/x/a.flystar': "period" is 12, not ..."
  DiskVersion version;  // the bytes the case was read from, when read from a file
};

// Reads the case file at `path`.
CaseReading readCaseFile(const QString& path);
// Reads a case from the file's content; `path` names the file in messages.
CaseReading parseCase(const QByteArray& content, const QString& path);

// Whether a text is a birth a case holds: YYYY-MM-DD, or with a time THH:MM or THH:MM:SS, a
// day that exists in the calendar's years.
bool isBirth(const QString& text);

// What is wrong with a case's values, which a file could not hold ("\"period\" is 12, not a
// whole number from 1 to 9"); empty when nothing is.
QString caseProblem(const ClientCase& clientCase);
// The case as its file holds it: the known fields in their order, then the other fields kept.
// For a case without a problem.
QByteArray caseJson(const ClientCase& clientCase);
// Writes the case to `path`, whole or not at all (see SafeFile): nothing when it is written,
// else why not; a case with a problem, or larger than the reader takes, is not written and the
// file stays as it was.
std::optional<WriteFailure> writeCaseFile(const ClientCase& clientCase, const QString& path);
// The same, giving the version of the file written, to tell later whether it was changed since.
std::variant<DiskVersion, WriteFailure> writeCaseVersion(const ClientCase& clientCase,
                                                         const QString& path);
