#pragma once

#include <QTranslator>

// Qt's own texts in Traditional Chinese for as long as it lives, whatever the locale: the
// buttons and words of the standard dialogs (files, printing, message boxes), which would
// otherwise be English inside a Chinese program. Without Qt's translations installed (Debian's
// qt6-translations-l10n) they stay English.
class QtTranslations final {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  bool isLoaded() const noexcept { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};
