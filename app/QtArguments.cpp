/*
 * Tells Qt's standard arguments from the program's own by name, using three tables: names that
 * take the next argument as their value, names that stand alone, and prefixes written with '='.
 * withoutQtArguments drops the matches and keeps the rest in order. asksForCommandLine counts what
 * is kept. platformArgument reads only the -platform value.
 */
#include "QtArguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The standard arguments of QGuiApplication and QApplication, and of Qt's X11 platform, which
// Qt takes with one dash or two: those followed by a value, and those that stand alone. -style
// and -stylesheet also come as -style=Fusion.
constexpr std::array<std::string_view, 17> kWithValue{"platform",
                                                      "platformpluginpath",
                                                      "platformtheme",
                                                      "plugin",
                                                      "qwindowgeometry",
                                                      "geometry",
                                                      "qwindowtitle",
                                                      "title",
                                                      "qwindowicon",
                                                      "icon",
                                                      "session",
                                                      "display",
                                                      "name",
                                                      "visual",
                                                      "ncols",
                                                      "style",
                                                      "stylesheet"};
constexpr std::array<std::string_view, 7> kAlone{"reverse", "testability", "widgetcount", "nograb",
                                                 "dograb",  "sync",        "cmap"};
constexpr std::array<std::string_view, 3> kWithEquals{"style=", "stylesheet=", "qmljsdebugger="};

// The argument's name without its one or two dashes; empty when it has none.
QString nameOf(const QString& argument) {
  // "--" is tested first, so "--style" gives "style" and not "-style".
  if (argument.startsWith(QLatin1String("--"))) return argument.mid(2);
  if (argument.startsWith(QLatin1Char('-'))) return argument.mid(1);
  // A plain value, a bare "-" and a bare "--" all give empty, and withoutQtArguments keeps them.
  return {};
}

bool named(const QString& name, std::string_view qtName) {
  return name == QLatin1String(qtName.data(), static_cast<qsizetype>(qtName.size()));
}

template <std::size_t N>
bool isIn(const std::array<std::string_view, N>& table, const QString& name) {
  // Exact, case-sensitive match: "Style" is not Qt's.
  return std::any_of(table.begin(), table.end(),
                     [&](std::string_view n) { return named(name, n); });
}

bool startsWithAny(const QString& name) {
  // Matches by prefix, so "style=Fusion" matches "style=".
  return std::any_of(kWithEquals.begin(), kWithEquals.end(), [&](std::string_view prefix) {
    return name.startsWith(QLatin1String(prefix.data(), static_cast<qsizetype>(prefix.size())));
  });
}

}  // namespace

QStringList withoutQtArguments(const QStringList& arguments) {
  QStringList own;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    // The program's name gets an empty name, so it is always kept first.
    const QString name = i == 0 ? QString() : nameOf(arguments[i]);
    // Example: {"flystar", "-style", "Fusion", "--year", "113"} gives {"flystar", "--year",
    // "113"}. A value-taking name that comes last has no value to drop, so it is kept.
    if (!name.isEmpty() && isIn(kWithValue, name) && i + 1 < arguments.size()) {
      ++i;  // and its value
    } else if (name.isEmpty() || !(isIn(kAlone, name) || startsWithAny(name))) {
      own << arguments[i];
    }
  }
  return own;
}

bool asksForCommandLine(const QStringList& arguments) {
  // Anything left besides the program's name is an argument of the program's own.
  return withoutQtArguments(arguments).size() > 1;
}

QString platformArgument(const QStringList& arguments) {
  // Stops before the last argument, so a -platform with no value is ignored. It does not stop at
  // "--". The first -platform wins, and "offscreen:x" gives "offscreen".
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    if (named(nameOf(arguments[i]), "platform"))
      return arguments[i + 1].section(QLatin1Char(':'), 0, 0);
  }
  return {};
}
