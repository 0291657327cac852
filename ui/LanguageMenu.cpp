/*
 * Lists one checkable action per entry of kLanguages, in that order, in an exclusive group, with
 * actions_ holding each at the same index. A choice stores the language's code under "language" in
 * QSettings and asks Translations to change. The LanguageChange that follows retitles the menu and
 * ticks the language in use. windowLanguage reads the same key back at start.
 */
#include "LanguageMenu.h"

#include <QEvent>
#include <QSettings>
#include <cstddef>

namespace {

const QString kKey = QStringLiteral("language");

QString codeOf(Language language) {
  const std::string_view code = NameOf(language).code;
  return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

}  // namespace

Language windowLanguage() {
  // With no stored code, or one languageNamed does not know, the environment's language is used.
  return languageNamed(QSettings().value(kKey).toString()).value_or(languageOfEnvironment());
}

LanguageMenu::LanguageMenu(Translations& translations, QWidget* parent)
    : QMenu(parent), translations_(translations), group_(this) {
  setObjectName(QStringLiteral("languageMenu"));
  setTitle(tr("語言"));
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const LanguageName& name = kLanguages[i];
    QAction* action =
        addAction(QString::fromUtf8(name.words.data(), static_cast<qsizetype>(name.words.size())));
    action->setObjectName(QStringLiteral("language-") + codeOf(name.language));
    action->setCheckable(true);
    // The tick starts on the language translations_ speaks as the menu is made.
    action->setChecked(name.language == translations_.language());
    group_.addAction(action);
    actions_[i] = action;
    connect(action, &QAction::triggered, this,
            [this, language = name.language] { choose(language); });
  }
}

QAction& LanguageMenu::languageAction(Language language) noexcept {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].language == language) return *actions_[i];
  }
  // A language not in kLanguages gets the first action.
  return *actions_.front();
}

void LanguageMenu::choose(Language language) {
  // The code is saved even when it is already the language in use; only a different language is
  // changed to.
  QSettings().setValue(kKey, codeOf(language));
  if (language != translations_.language()) translations_.change(language);
}

void LanguageMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // "語言 (Language)" in every language but English, so that a reader lost in a language
    // not theirs still finds the way back.
    setTitle(tr("語言"));
    languageAction(translations_.language()).setChecked(true);
  }
  QMenu::changeEvent(event);
}
