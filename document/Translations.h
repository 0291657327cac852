#pragma once

#include <QTranslator>

#include "Language.h"

// The program's words and Qt's own (the standard dialogs' buttons and titles) in one language,
// installed in the running application for as long as this lives; change() switches both at
// once, and Qt then tells every widget (QEvent::LanguageChange). The program's translations are
// built into it; Qt's come from Debian's qt6-translations-l10n, and without them the standard
// dialogs stay English.
class Translations final {
 public:
  explicit Translations(Language language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  void change(Language language);
  Language language() const noexcept { return language_; }
  // Whether the program's words and Qt's were found for the language.
  bool ownLoaded() const noexcept { return ownLoaded_; }
  bool qtLoaded() const noexcept { return qtLoaded_; }

 private:
  void remove();

  Language language_;
  QTranslator own_;
  QTranslator qt_;
  bool ownLoaded_ = false;
  bool qtLoaded_ = false;
};
