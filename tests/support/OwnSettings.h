#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

// Keeps what the program remembers (QSettings: the recent cases) in a folder of the test's own,
// never in the user's configuration.
inline void KeepSettingsIn(const QTemporaryDir& folder) {
  QCoreApplication::setOrganizationName(QStringLiteral("flystar-test"));
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
  }
}
