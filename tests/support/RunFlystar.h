#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built program run as a user runs it, to its end: its exit status and all it printed.
// FLYSTAR_EXECUTABLE names the program (a compile definition of the tests that run it).
struct Ran {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// This process's environment without a display of any kind, as from a script or a server, in
// the program's designed language, Traditional Chinese, whatever the locale: the C locale with
// UTF-8 (a test of another language gives --lang or its own locale).
inline QProcessEnvironment EnvironmentWithoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_MESSAGES"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  return env;
}

// The same in the C locale, with no language set: the bytes of a Chinese argument then mean
// nothing to the locale.
inline QProcessEnvironment EnvironmentInCLocale() {
  QProcessEnvironment env = EnvironmentWithoutDisplay();
  for (const QString& name : env.keys()) {
    if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
        name.startsWith(QLatin1String("LC_"))) {
      env.remove(name);
    }
  }
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  return env;
}

// The same environment with the program speaking English, for the tests of its English
// messages (its designed language, Traditional Chinese, is the default).
inline QProcessEnvironment InEnglish(QProcessEnvironment env) {
  env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  return env;
}

// Runs the program in `env`, in `folder` when one is named, with its standard output into
// `standardOutputFile` when one is named (opened for writing by QProcess itself: a direct
// write, never a replace).
inline Ran RunFlystar(const QStringList& arguments, const QProcessEnvironment& env,
                      const QString& folder = {}, const QString& standardOutputFile = {}) {
  QProcess process;
  process.setProcessEnvironment(env);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  if (!standardOutputFile.isEmpty()) process.setStandardOutputFile(standardOutputFile);
  process.start(QStringLiteral(FLYSTAR_EXECUTABLE), arguments);
  Ran run;
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "flystar did not end normally: " << process.errorString().toStdString();
    return run;
  }
  run.status = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}
