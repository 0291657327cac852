#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include "QtTranslations.h"

namespace {

// The standard dialogs' buttons in Traditional Chinese, whatever the locale the tests run in
// (none at all, in a container).
TEST(QtTranslationsTest, PutTheStandardButtonsInTraditionalChinese) {
  const QtTranslations chinese;
  EXPECT_TRUE(chinese.isLoaded());
  const QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("儲存"));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("另存新檔"), QStringLiteral("x"),
                  QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("確定"));
}

}  // namespace
