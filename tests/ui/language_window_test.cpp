// 檢視 ▸ 語言: the window speaks the language chosen at once, without a restart, remembers it,
// and in Traditional Chinese draws exactly what it drew before.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "OwnSettings.h"
#include "ShownWindow.h"

namespace {

class WindowLanguage : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    KeepSettingsIn(folder);
    ASSERT_TRUE(Open(QDate(2026, 12, 15)));  // ROC 115, sitting 丙
  }

  void Choose(const char* code) {
    QAction* action = form->findChild<QAction*>(QStringLiteral("language-") + QLatin1String(code));
    ASSERT_NE(action, nullptr) << code;
    action->trigger();
    Settle();
  }
  QString Label(const char* name) const {
    const auto* label = form->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
  }
  QImage Picture() const { return p2->grab().toImage(); }

  QTemporaryDir folder;
};

// Each language's words for the window's labels, its view menu, the year and the mountain
// chosen, and the chart's palace in the tooltip's words.
TEST_F(WindowLanguage, SwitchesAtOnceAndIsRemembered) {
  struct Case {
    const char* code;
    const char* yearLabel;
    const char* viewMenu;
    const char* year;
    const char* mountain;
  };
  const Case cases[] = {
      {"en", "Year", "View", "2026", "S1 丙 bǐng"},
      {"zh-Hans", "年份", "视图", "2026", "丙"},
      {"zh-Hant", "年份", "檢視", "115", "丙"},
  };
  const QImage designed = Picture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Choose(c.code);
    EXPECT_EQ(Label("Label1"), QString::fromUtf8(c.yearLabel));
    EXPECT_EQ(form->viewMenu().title(), QString::fromUtf8(c.viewMenu));
    EXPECT_EQ(cb->currentText(), QString::fromUtf8(c.year));
    EXPECT_EQ(cm->currentText(), QString::fromUtf8(c.mountain));
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QLatin1String(c.code));
    // The chart is still the one chosen, whatever the lists' words.
    ASSERT_NE(form->choice(), std::nullopt);
    EXPECT_EQ(form->choice()->year, 115);
    EXPECT_EQ(form->choice()->sitting, "丙");
    if (std::string(c.code) != "zh-Hant") EXPECT_NE(Picture(), designed);
  }
  // Back in Traditional Chinese, the designed picture, pixel for pixel.
  EXPECT_EQ(Picture(), designed);
}

TEST_F(WindowLanguage, StartsInTheLanguageLastChosen) {
  Choose("en");
  form.reset();
  ASSERT_TRUE(Open(QDate(2026, 12, 15)));
  EXPECT_EQ(Label("Label1"), QStringLiteral("Year"));
  EXPECT_EQ(cb->currentText(), QStringLiteral("2026"));
  // Picking a year from the list in Gregorian words chooses its ROC year.
  cb->setCurrentIndex(cb->findText(QStringLiteral("2024")));
  Settle();
  ASSERT_NE(form->choice(), std::nullopt);
  EXPECT_EQ(form->choice()->year, 113);
  cm->setCurrentIndex(cm->findText(QStringLiteral("N2 子 zǐ")));
  Settle();
  EXPECT_EQ(form->choice()->sitting, "子");
  Choose("zh-Hant");
}

}  // namespace
