/*
 * Defines --lang and reads it twice. languageAsked scans the raw arguments before any parse, so
 * the parser's messages and --help already speak the chosen language. checkLanguage then turns a
 * parsed value that names no language into a usage error. Both list the codes from kLanguages,
 * joined by '|'.
 */
#include "LanguageOption.h"

#include <QCoreApplication>

#include "CommandLine.h"

namespace {

const QLatin1String kOption("--lang");

// "zh-Hant|zh-Hans|en", from the table of languages: the same in every language.
QString languageCodes() {
  QStringList codes;
  for (const LanguageName& name : kLanguages) {
    codes << QString::fromUtf8(name.code.data(), static_cast<qsizetype>(name.code.size()));
  }
  return codes.join(QLatin1Char('|'));
}

}  // namespace

QCommandLineOption languageOption() {
  return {QStringLiteral("lang"),
          QCoreApplication::translate(
              "CommandLine",
              "The language of the messages, --help and the text: %1. Default: the "
              "locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).")
              .arg(languageCodes()),
          QStringLiteral("language")};
}

std::optional<UsageError> checkLanguage(const QCommandLineParser& parser) {
  const QString option = QStringLiteral("lang");
  // An unset --lang, or one that languageNamed accepts, is no error.
  if (!parser.isSet(option) || languageNamed(parser.value(option))) return std::nullopt;
  return UsageError{QCoreApplication::translate("CommandLine", "'%1' is not a language; give %2.")
                        .arg(parser.value(option), languageCodes())};
}

std::optional<Language> languageAsked(const QStringList& arguments) {
  std::optional<Language> asked;
  // Index 0 is the program's name. A "--" ends the options, so any --lang after it is an argument.
  // Each --lang overwrites `asked`, so the last one wins, and an unknown last one leaves none.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    // A bare "--lang" at the end has no value; it is left for the parser to report.
    if (argument == kOption && i + 1 < arguments.size()) {
      asked = languageNamed(arguments[++i]);
    } else if (argument.startsWith(kOption + QLatin1Char('='))) {
      // Skips "--lang=", so "--lang=en" gives "en".
      asked = languageNamed(argument.mid(kOption.size() + 1));
    }
  }
  return asked;
}

Language commandLineLanguage(const QStringList& arguments) {
  return languageAsked(arguments).value_or(languageOfEnvironment());
}
