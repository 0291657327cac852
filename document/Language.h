#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

// The three languages the program speaks. Traditional Chinese is the one it was drawn in: with
// it every picture and text is as designed, ROC years included.
enum class Language { TraditionalChinese, SimplifiedChinese, English };

struct LanguageName {
  Language language;
  std::string_view code;    // as --lang and the settings write it
  std::string_view suffix;  // of the translation files: flystar_zh_Hant.qm
  std::string_view words;   // the language's own name, as its menu shows it
  bool rocYears;            // years of the Republic of China (民國), else Gregorian ones
};

inline constexpr std::array<LanguageName, 3> kLanguages{{
    {Language::TraditionalChinese, "zh-Hant", "zh_Hant", "繁體中文", true},
    {Language::SimplifiedChinese, "zh-Hans", "zh_Hans", "简体中文", false},
    {Language::English, "en", "en", "English", false},
}};

const LanguageName& NameOf(Language language) noexcept;

// The language a --lang value or a stored setting names ("zh-Hant", "zh-Hans", "en"); none
// for any other.
std::optional<Language> languageNamed(const QString& code);

// The language of one locale name as the environment gives it ("zh_TW.UTF-8", "zh_CN",
// "zh_Hans_SG", "C", "de_DE@euro"): simplified where the mainland, Singapore or the script say
// so, traditional for the other Chinese and for no locale at all, English for every other.
Language languageOfLocale(const QByteArray& locale);

// The language the environment asks for: the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that is set, read through `variable`.
Language languageOfEnvironment(const std::function<QByteArray(const char*)>& variable);
// The same for this process's environment.
Language languageOfEnvironment();
