#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

#include "Language.h"

struct UsageError;

// The language --lang names among the program's arguments ("--lang en" or "--lang=en"): it is
// needed before the arguments are parsed, since their messages and --help speak it. None when
// --lang is not given or names no language (the parse then says so).
std::optional<Language> languageAsked(const QStringList& arguments);

// The command line's language: --lang's, else the environment's.
Language commandLineLanguage(const QStringList& arguments);

// --lang, as --help lists it.
QCommandLineOption languageOption();
// Whether the parsed --lang names a language the program speaks.
std::optional<UsageError> checkLanguage(const QCommandLineParser& parser);
