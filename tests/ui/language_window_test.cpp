// 檢視 ▸ 語言: the window speaks the language chosen at once, without a restart, remembers it,
// and in Traditional Chinese draws exactly what it drew before.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "BuiltDateDialog.h"
#include "CaseDialog.h"
#include "LetterheadDialog.h"
#include "OwnSettings.h"
#include "PlanPane.h"
#include "ShownWindow.h"
#include "VoidChartsDialog.h"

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
    if (std::string(c.code) != "zh-Hant") {
      EXPECT_NE(Picture(), designed);
    }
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

// The dialogs and panes open while the language changes take its words at once, and so do the
// edit menu's undo and redo with the name of the change they take back.
TEST_F(WindowLanguage, SwitchesTheOpenDialogsAndTheUndoMenuAtOnce) {
  CaseDialog caseDialog(form.get());
  BuiltDateDialog builtDialog(form.get());
  LetterheadDialog letterhead(Letterhead{}, form.get());
  ASSERT_NE(form->choice(), std::nullopt);
  VoidChartsDialog voidCharts(*form->choice(), form.get());
  PlanPane plan(form->model());
  for (QWidget* open : {static_cast<QWidget*>(&caseDialog), static_cast<QWidget*>(&builtDialog),
                        static_cast<QWidget*>(&letterhead), static_cast<QWidget*>(&voidCharts),
                        static_cast<QWidget*>(&plan)}) {
    open->show();
  }
  // One change of a case, for undo to name.
  form->model().startCase(form->model().newCase());
  form->model().chooseSitting("子");
  Settle();
  auto* undo = form->findChild<QAction*>(QStringLiteral("undo"));
  ASSERT_NE(undo, nullptr);

  struct Case {
    const char* code;
    const char* caseTitle;
    const char* builtTitle;
    const char* letterheadName;
    const char* voidTitle;
    const char* addPlan;
    const char* undo;
  };
  const Case cases[] = {
      {"en", "Case details", "Period from a date", "Name", "Void charts", "Add plan…",
       "Undo Case change"},
      {"zh-Hans", "案例资料", "依日期定元运", "名称", "空亡两盘", "加入平面图…", "撤销 案例更改"},
      {"zh-Hant", "案例資料", "依日期定元運", "名稱", "空亡兩盤", "加入平面圖…", "復原 案例變更"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Choose(c.code);
    EXPECT_EQ(caseDialog.windowTitle(), QString::fromUtf8(c.caseTitle));
    EXPECT_EQ(builtDialog.windowTitle(), QString::fromUtf8(c.builtTitle));
    const auto* name = letterhead.findChild<QLabel*>(QStringLiteral("letterheadNameLabel"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8(c.letterheadName));
    EXPECT_EQ(voidCharts.windowTitle(), QString::fromUtf8(c.voidTitle));
    const auto* add = plan.findChild<QPushButton*>(QStringLiteral("addPlan"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QString::fromUtf8(c.addPlan));
    EXPECT_EQ(undo->text(), QString::fromUtf8(c.undo));
  }
}

// In English each mountain reads whole: the list takes the room its label leaves after the year
// list, without reaching past its designed right edge (the bearing's label follows), its label
// still between it and the year list, and its popup is as wide as the widest mountain.
TEST_F(WindowLanguage, ShowsEveryMountainWholeInEnglish) {
  // Where the closed list shows its item's words.
  const auto textField = [this] {
    QStyleOptionComboBox option;
    option.initFrom(cm);
    return cm->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                       cm);
  };
  const QRect designed = cm->geometry();
  const int designedField = textField().width();
  Choose("en");
  const QLabel* label = form->findChild<QLabel*>(QStringLiteral("Label2"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(cm->geometry().right(), designed.right());
  EXPECT_GE(label->geometry().left(), cb->geometry().right());
  EXPECT_LE(label->geometry().right(), cm->geometry().left());
  EXPECT_GE(textField().width(), cm->fontMetrics().horizontalAdvance(cm->currentText()))
      << cm->currentText().toStdString();

  cm->showPopup();
  Settle();
  const QWidget* rows = cm->view()->viewport();
  ASSERT_TRUE(rows->isVisible());
  int widest = 0;
  for (int i = 0; i < cm->count(); ++i) {
    widest = std::max(widest, cm->view()->fontMetrics().horizontalAdvance(cm->itemText(i)));
  }
  EXPECT_EQ(cm->count(), 24);
  EXPECT_GT(widest, designedField);  // "NE1 丑 chǒu" and the like: more than the designed place
  // Each row whole, with the margins its item is drawn with.
  EXPECT_GE(rows->width(), std::max(widest, cm->view()->sizeHintForColumn(0)));
  cm->hidePopup();
  // Back in Traditional Chinese, the list is where it was designed.
  Choose("zh-Hant");
  EXPECT_EQ(cm->geometry(), designed);
}

// Started in English, the language it remembers, the window places its labels as it does when
// English is chosen while it is open: each stands whole between what comes before it and its
// field, the bearing's too, whose field moves right to make room for its word.
TEST(WindowStartedInEnglish, LabelsEachFieldAsASwitchToEnglishDoes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  KeepSettingsIn(folder);
  QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
  ShownWindow window;
  ASSERT_TRUE(window.Open(QDate(2026, 12, 15)));
  const auto* label = window.form->findChild<QLabel*>(QStringLiteral("bearingLabel"));
  const auto* field = window.form->findChild<QLineEdit*>(QStringLiteral("bearing"));
  ASSERT_NE(label, nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(label->text(), QStringLiteral("Facing"));
  EXPECT_TRUE(label->isVisible());
  EXPECT_GT(label->geometry().left(), window.cm->geometry().right());
  EXPECT_LT(label->geometry().right(), field->geometry().left());
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  EXPECT_LE(field->geometry().right(), label->parentWidget()->width());

  const auto places = [&] {
    std::vector<QRect> rects;
    for (const char* name : {"Label1", "cb", "Label2", "cm", "bearingLabel", "bearing"}) {
      const auto* widget = window.form->findChild<QWidget*>(QLatin1String(name));
      rects.push_back(widget ? widget->geometry() : QRect());
    }
    return rects;
  };
  const std::vector<QRect> started = places();
  for (const char* code : {"zh-Hant", "en"}) {
    window.form->findChild<QAction*>(QStringLiteral("language-") + QLatin1String(code))->trigger();
    ShownWindow::Settle();
  }
  EXPECT_EQ(places(), started);
}

}  // namespace
