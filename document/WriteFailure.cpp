#include "WriteFailure.h"

#include <QDir>

QString WriteFailure::message() const {
  if (path.isEmpty()) return QStringLiteral("cannot write a file without a name");
  return QStringLiteral("cannot write '%1': %2").arg(QDir::toNativeSeparators(path), reason);
}
