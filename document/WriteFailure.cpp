/*
 * Builds the translated sentence for a failed write, with its own wording for an empty path.
 */
#include "WriteFailure.h"

#include <QCoreApplication>
#include <QDir>

QString WriteFailure::message() const {
  if (path.isEmpty())
    return QCoreApplication::translate("WriteFailure", "cannot write a file without a name");
  return QCoreApplication::translate("WriteFailure", "cannot write '%1': %2")
      .arg(QDir::toNativeSeparators(path), reason);
}
