#include "Language.h"

#include <QByteArrayList>
#include <QtGlobal>

namespace {

// A Chinese locale's script decides where it is named; else its region: the mainland and
// Singapore write simplified characters, Taiwan, Hong Kong and Macau traditional ones.
struct ChineseMark {
  std::string_view part;
  Language language;
};
constexpr std::array<ChineseMark, 4> kChineseMarks{{
    {"Hans", Language::SimplifiedChinese},
    {"Hant", Language::TraditionalChinese},
    {"CN", Language::SimplifiedChinese},
    {"SG", Language::SimplifiedChinese},
}};

}  // namespace

const LanguageName& NameOf(Language language) noexcept {
  for (const LanguageName& name : kLanguages) {
    if (name.language == language) return name;
  }
  return kLanguages.front();
}

std::optional<Language> languageNamed(const QString& code) {
  for (const LanguageName& name : kLanguages) {
    if (code == QLatin1String(name.code.data(), static_cast<qsizetype>(name.code.size()))) {
      return name.language;
    }
  }
  return std::nullopt;
}

Language languageOfLocale(const QByteArray& locale) {
  // "zh_Hans_SG.UTF-8@variant": the encoding and the variant say nothing of the language.
  QByteArray name = locale;
  for (const char end : {'.', '@'}) {
    if (const qsizetype at = name.indexOf(end); at >= 0) name.truncate(at);
  }
  if (name.isEmpty() || name == "C" || name == "POSIX") return Language::TraditionalChinese;
  const QByteArrayList parts = name.replace('-', '_').split('_');
  if (parts.front().toLower() != "zh") return Language::English;
  for (const ChineseMark& mark : kChineseMarks) {
    for (const QByteArray& part : parts.mid(1)) {
      if (part.compare(QByteArray(mark.part.data(), static_cast<qsizetype>(mark.part.size())),
                       Qt::CaseInsensitive) == 0) {
        return mark.language;
      }
    }
  }
  return Language::TraditionalChinese;
}

Language languageOfEnvironment(const std::function<QByteArray(const char*)>& variable) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // LANGUAGE is a list by preference, "zh_CN:en": its first entry decides.
    const QByteArray value = variable(name).split(':').front();
    if (!value.isEmpty()) return languageOfLocale(value);
  }
  return Language::TraditionalChinese;
}

Language languageOfEnvironment() {
  return languageOfEnvironment([](const char* name) { return qgetenv(name); });
}
