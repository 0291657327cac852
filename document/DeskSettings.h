#pragma once

#include <QString>

#include "School.h"

// What the practitioner sets once for every case, kept with the program's settings (QSettings,
// under the organisation and application names main sets): the school's rules new cases and
// bearings without a case are read by, and the letterhead every report carries. The window
// writes them; the window and the command line read them.

// The practitioner's letterhead, printed at the head of every report.
struct Letterhead {
  QString name;      // "張大師風水工作室"
  QString contact;   // one line: telephone, mail, address
  QString logoPath;  // an image file, or empty for none
  bool isEmpty() const { return name.isEmpty() && contact.isEmpty() && logoPath.isEmpty(); }
  friend bool operator==(const Letterhead& a, const Letterhead& b) {
    return a.name == b.name && a.contact == b.contact && a.logoPath == b.logoPath;
  }
};

Letterhead savedLetterhead();
void saveLetterhead(const Letterhead& letterhead);

// The default school when none was saved, or when what was saved is not a school.
loshu::School savedSchool();
void saveSchool(const loshu::School& school);
