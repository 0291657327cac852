#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "Language.h"
#include "Translations.h"

// 語言: the language the window speaks, each named in its own words. A choice takes effect at
// once, every widget retranslating itself on Qt's LanguageChange, and is remembered in the
// settings beside the recent cases.
class LanguageMenu final : public QMenu {
  Q_OBJECT

 public:
  LanguageMenu(Translations& translations, QWidget* parent);

  QAction& languageAction(Language language) noexcept;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void choose(Language language);

  Translations& translations_;
  QActionGroup group_;
  std::array<QAction*, kLanguages.size()> actions_{};  // owned by this menu
};

// The language the window starts in: the one last chosen in it, else the locale's.
Language windowLanguage();
