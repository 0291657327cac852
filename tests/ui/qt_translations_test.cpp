#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include "Translations.h"

namespace {

// The standard dialogs' buttons in the language the program speaks, whatever the locale the
// tests run in (none at all, in a container): Qt's own translations, switched with the
// program's.
TEST(QtTranslationsTest, PutTheStandardButtonsInTheProgramsLanguage) {
  struct Case {
    Language language;
    const char* cancel;
    const char* save;
    const char* ok;
  };
  const Case cases[] = {
      {Language::TraditionalChinese, "取消", "儲存", "確定"},
      {Language::SimplifiedChinese, "取消", "保存", "确定"},
      {Language::English, "Cancel", "Save", "OK"},
  };
  Translations words(Language::English);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    words.change(c.language);
    EXPECT_TRUE(words.ownLoaded());
    EXPECT_EQ(words.qtLoaded(), c.language != Language::English);
    const QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(c.save));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("x"), QStringLiteral("x"),
                    QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(c.ok));
  }
}

}  // namespace
