#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <ostream>

#include "ShownWindow.h"
#include "mainform.h"

namespace {

// The widget the Tab key moves to from `widget`.
QWidget* NextTabStop(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

// The window on ROC 113, sitting 丙, with its bearing field and the menu's 替卦.
class BearingInTheWindow : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(QDate(2024, 6, 1)));
    field = form->findChild<QLineEdit*>(QStringLiteral("bearing"));
    replacement = form->findChild<QAction*>(QStringLiteral("replacement"));
    voidWarning = form->findChild<QAction*>(QStringLiteral("bearingVoid"));
    ASSERT_TRUE(field && replacement && voidWarning);
  }

  // Typed and entered.
  void Type(const char* text) {
    field->setFocus();
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Return);
    Settle();
  }

  // The sitting of the chart chosen now.
  std::string Sitting() const { return form->chosenChart()->Sitting; }

  QLineEdit* field = nullptr;
  QAction* replacement = nullptr;
  QAction* voidWarning = nullptr;
};

TEST_F(BearingInTheWindow, IsAnEmptyFieldForTheFacingAfterTheMountainList) {
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_FALSE(form->choice()->bearing.has_value());
  const auto* label = form->findChild<QLabel*>(QStringLiteral("bearingLabel"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("向度"));
  EXPECT_EQ(label->buddy(), field);
  EXPECT_EQ(field->accessibleName(), QStringLiteral("向度"));
  EXPECT_EQ(NextTabStop(cm), field) << "tab goes from the mountain to the bearing";
  EXPECT_FALSE(voidWarning->isVisible());
  // The lists keep their places; the field stands right of them.
  EXPECT_EQ(cb->geometry(), QRect(96, 12, 73, 21));
  EXPECT_EQ(cm->geometry(), QRect(248, 12, 73, 21));
  EXPECT_GT(field->geometry().left(), cm->geometry().right());
}

// The luopan's rules: the sitting lies 180° from the facing; the 24 mountains are 15° each,
// 子 centred on 0°, then clockwise 癸 丑 艮 寅 甲 卯 乙 辰 巽 巳 丙 午 丁 未 坤 申 庚 酉 辛 戌 乾
// 亥 壬, the k-th (子 = 0) centred on 15k°. More than 4.5° off the centre line leans (兼) to the
// neighbour on that side: 出卦 when it lies in another palace (壬子癸 坎, 丑艮寅 艮, 甲卯乙 震,
// 辰巽巳 巽, 丙午丁 離, 未坤申 坤, 庚酉辛 兌, 戌乾亥 乾), 陰陽差錯 when its polarity differs
// (陽: 甲庚壬丙, 乾坤艮巽, 寅申巳亥; 陰: 乙辛丁癸, 子午卯酉, 辰戌丑未), 同陰陽 otherwise; the first
// two call for 替卦. More than 6° off is 空亡: 大 at a boundary between palaces, 小 within one.
struct BearingCase {
  const char* facing;  // as typed
  const char* sitting;
  bool replacement;
  const char* kongwang;  // empty: none
};

void PrintTo(const BearingCase& c, std::ostream* os) { *os << "facing " << c.facing; }

class BearingsTyped : public BearingInTheWindow, public testing::WithParamInterface<BearingCase> {};

TEST_P(BearingsTyped, SelectTheSittingMountainAndTheReplacementChartAsTheyCallFor) {
  const BearingCase& c = GetParam();
  Type(c.facing);
  EXPECT_EQ(field->text(), QString::fromLatin1(c.facing));
  EXPECT_EQ(cm->currentText(), QString::fromUtf8(c.sitting));
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(Sitting(), c.sitting);
  EXPECT_EQ(replacement->isChecked(), c.replacement) << "the menu shows 替卦";
  EXPECT_EQ(form->chosenChart()->Replacement, c.replacement);
  ASSERT_TRUE(form->choice()->bearing.has_value());
  EXPECT_EQ(form->choice()->bearing->mountain, c.sitting);
  const QString kongwang = QString::fromUtf8(c.kongwang);
  EXPECT_EQ(voidWarning->isVisible(), !kongwang.isEmpty());
  if (!kongwang.isEmpty()) {
    EXPECT_TRUE(voidWarning->toolTip().startsWith(kongwang))
        << voidWarning->toolTip().toStdString();
    EXPECT_TRUE(field->accessibleDescription().startsWith(kongwang));
    EXPECT_FALSE(voidWarning->icon().isNull()) << "the warning shows its icon";
  }
  Settle();
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Sitting, c.sitting) << "and the chart shown";
}

INSTANTIATE_TEST_SUITE_P(
    Bearings, BearingsTyped,
    testing::Values(
        // Sitting 22.4°: 癸 (15°), +7.4 toward 丑, which is in 艮, not 坎: 出卦, 替卦; the
        // boundary at 22.5° lies between 坎 and 艮: 大空亡.
        BearingCase{"202.4", "癸", true, "大空亡"},
        // Sitting 187.2°: 午 (180°), +7.2 toward 丁, both 離 and 陰: 同陰陽, no 替卦; 小空亡.
        BearingCase{"7.2", "午", false, "小空亡"},
        // Sitting 37.6°: 艮 (45°), −7.4 toward 丑, both 艮, 陽 and 陰: 陰陽差錯, 替卦; 小空亡.
        BearingCase{"217.6", "艮", true, "小空亡"},
        // Sitting 130°: 巽 (135°), −5 toward 辰, 陽 and 陰: 陰陽差錯, 替卦; within 6°: no 空亡.
        BearingCase{"310", "巽", true, ""},
        // Sitting 93°: 卯 (90°), +3: no 兼.
        BearingCase{"273", "卯", false, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BearingInTheWindow, PickingAMountainByHandClearsTheBearing) {
  Type("202.4");
  ASSERT_EQ(cm->currentText(), QStringLiteral("癸"));
  ASSERT_TRUE(voidWarning->isVisible());
  QTest::keyClick(cm, Qt::Key_Down);
  Settle();
  EXPECT_EQ(cm->currentText(), QStringLiteral("丑"));
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_FALSE(form->choice()->bearing.has_value());
  EXPECT_FALSE(voidWarning->isVisible());
  EXPECT_EQ(Sitting(), "丑");
  EXPECT_TRUE(replacement->isChecked()) << "the pick changes the mountain only";
}

TEST_F(BearingInTheWindow, TheMenusReplacementStillTurnsByHandAfterABearing) {
  Type("202.4");
  ASSERT_TRUE(form->chosenChart()->Replacement);
  replacement->trigger();
  Settle();
  EXPECT_FALSE(form->chosenChart()->Replacement);
  EXPECT_EQ(field->text(), QStringLiteral("202.4")) << "the bearing stays";
  ASSERT_TRUE(form->choice()->bearing.has_value());
  EXPECT_EQ(Sitting(), "癸");
  replacement->trigger();
  Settle();
  EXPECT_TRUE(form->chosenChart()->Replacement);
  EXPECT_EQ(Sitting(), "癸");
}

TEST_F(BearingInTheWindow, AnEmptiedFieldLeavesTheMountainAndNoBearing) {
  Type("202.4");
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Return);
  Settle();
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_FALSE(form->choice()->bearing.has_value());
  EXPECT_EQ(Sitting(), "癸");
  EXPECT_FALSE(voidWarning->isVisible());
}

// From a case rather than the keyboard: facing 187.2° sits at 7.2°, 子 (0°), +7.2 toward 癸,
// both 坎 and 陰: 同陰陽, no 替卦, 小空亡.
TEST_F(BearingInTheWindow, AFacingChosenFromCodeShowsInTheField) {
  form->chooseFacingBearing(187.2);
  EXPECT_EQ(field->text(), QStringLiteral("187.2"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("子"));
  EXPECT_FALSE(replacement->isChecked());
  EXPECT_TRUE(voidWarning->isVisible());
  form->chooseFacingBearing(std::nullopt);
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_FALSE(form->choice()->bearing.has_value());
  EXPECT_EQ(cm->currentText(), QStringLiteral("子"));
}

}  // namespace
