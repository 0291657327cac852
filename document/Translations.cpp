/*
 * Installs two translators into the running application: the program's own, loaded from built-in
 * resources by the language's suffix, and Qt's qtbase catalogue from Qt's translations path for
 * any language but English. change() removes both before loading anew, and the destructor removes
 * them, so the two flags say what is installed now.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Qt's own translations of each language; English is Qt's own language.
QLocale qtLocaleOf(Language language) {
  switch (language) {
    case Language::TraditionalChinese:
      return {QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan};
    case Language::SimplifiedChinese:
      return {QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China};
    case Language::English:
      break;
  }
  return QLocale::c();
}

}  // namespace

Translations::Translations(Language language) : language_(language) { change(language); }

Translations::~Translations() { remove(); }

void Translations::remove() {
  if (ownLoaded_) QCoreApplication::removeTranslator(&own_);
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
  ownLoaded_ = qtLoaded_ = false;
}

void Translations::change(Language language) {
  // Removing first keeps the old language's words from staying installed under the new ones.
  remove();
  language_ = language;
  const std::string_view suffix = NameOf(language).suffix;
  ownLoaded_ = own_.load(QStringLiteral(":/i18n/flystar_") +
                         QLatin1String(suffix.data(), static_cast<qsizetype>(suffix.size()))) &&
               QCoreApplication::installTranslator(&own_);
  // English loads no Qt catalogue, so qtLoaded_ stays false after remove().
  if (language != Language::English) {
    qtLoaded_ = qt_.load(qtLocaleOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qt_);
  }
}
