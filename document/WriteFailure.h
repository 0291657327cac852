#pragma once

#include <QString>

// Why a file was not written: which file, and the reason (the system's, as "No space left on
// device", or the writer's own). A window that names the file itself shows the reason alone; a
// log or the command line shows the whole sentence.
struct WriteFailure {
  QString path;    // as given; empty for a file without a name
  QString reason;  // without the file's name

  // The one sentence: "cannot write '/x/y.png': No space left on device", the path in the
  // platform's separators.
  QString message() const;
};
