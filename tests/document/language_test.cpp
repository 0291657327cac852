#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <string>

#include "Language.h"

namespace {

using Environment = std::map<std::string, QByteArray>;

Language LanguageOf(const Environment& environment) {
  return languageOfEnvironment([&environment](const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? QByteArray() : found->second;
  });
}

constexpr Language kHant = Language::TraditionalChinese;
constexpr Language kHans = Language::SimplifiedChinese;
constexpr Language kEn = Language::English;

// Which language each locale speaks: the mainland, Singapore and the simplified script in
// simplified characters; Taiwan, Hong Kong, Macau, Chinese without a region and no locale at
// all in traditional ones; every other language in English.
TEST(LanguageTest, OfEachLocale) {
  const std::pair<const char*, Language> cases[] = {
      {"zh_CN", kHans},
      {"zh_CN.UTF-8", kHans},
      {"zh_SG.GB2312", kHans},
      {"zh_Hans", kHans},
      {"zh_Hans_HK", kHans},
      {"zh-hans", kHans},
      {"zh_TW.UTF-8", kHant},
      {"zh_HK", kHant},
      {"zh_MO.UTF-8", kHant},
      {"zh_Hant_SG", kHant},
      {"zh", kHant},
      {"", kHant},
      {"C", kHant},
      {"C.UTF-8", kHant},
      {"POSIX", kHant},
      {"en_US.UTF-8", kEn},
      {"de_DE@euro", kEn},
      {"ja_JP.UTF-8", kEn},
      {"fr", kEn},
      {"zu_ZA", kEn},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(languageOfLocale(locale), language) << locale;
  }
}

// The first variable set decides, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG; LANGUAGE
// by its first entry.
TEST(LanguageTest, FromTheFirstVariableSet) {
  const std::pair<Environment, Language> cases[] = {
      {{}, kHant},
      {{{"LANG", "en_GB.UTF-8"}}, kEn},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, kHans},
      {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "zh_TW.UTF-8"}}, kHant},
      {{{"LC_ALL", "zh_TW.UTF-8"}, {"LANGUAGE", "en"}}, kEn},
      {{{"LANGUAGE", "zh_CN:en_US"}, {"LANG", "en_US.UTF-8"}}, kHans},
      {{{"LANGUAGE", ""}, {"LANG", "fr_FR.UTF-8"}}, kEn},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, kHant},
  };
  for (const auto& [environment, language] : cases) {
    EXPECT_EQ(LanguageOf(environment), language) << environment.size();
  }
}

TEST(LanguageTest, NamedAsTheOptionNamesThem) {
  EXPECT_EQ(languageNamed(QStringLiteral("zh-Hant")), kHant);
  EXPECT_EQ(languageNamed(QStringLiteral("zh-Hans")), kHans);
  EXPECT_EQ(languageNamed(QStringLiteral("en")), kEn);
  for (const char* other : {"", "zh", "zh_TW", "EN", "english", "fr"}) {
    EXPECT_FALSE(languageNamed(QString::fromLatin1(other))) << other;
  }
}

}  // namespace
