// The practitioner's tools in the window: the school's rules for the chart without a case (kept
// in the settings) and for the open case (kept in it), and both charts on a bearing in the void.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "CaseFile.h"
#include "DeskSettings.h"
#include "OwnSettings.h"
#include "ShownWindow.h"
#include "VoidChartsDialog.h"
#include "mainform.h"

namespace {

class DeskInTheWindow : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    KeepSettingsIn(folder);
    ASSERT_TRUE(Open(QDate(2026, 12, 15)));  // ROC 115
  }
  WindowModel& model() { return form->model(); }
  const loshu::BearingReading& bearing() { return *model().choice()->bearing; }
  QTemporaryDir folder;
};

// Facing 183.5° sits 3.5° clockwise of 子's centre line, toward 癸: both yin, in 坎.
TEST_F(DeskInTheWindow, WithoutACaseTheSchoolIsTheProgramsAndIsKept) {
  model().chooseFacingBearing(183.5);
  EXPECT_EQ(bearing().lean, loshu::Lean::None);
  DeskMenu& menu = form->deskMenu();
  EXPECT_TRUE(menu.wideLeanAction().isChecked());
  menu.narrowLeanAction().trigger();
  EXPECT_EQ(bearing().lean, loshu::Lean::SamePolarity);
  EXPECT_FALSE(model().choice()->options.replacement);
  menu.samePolarityAction().trigger();
  EXPECT_TRUE(model().choice()->options.replacement);
  EXPECT_EQ(savedSchool(), (loshu::School{3, true}));
  // A new case takes the program's school, and the zone it is made in.
  const ClientCase fresh = model().newCase();
  EXPECT_EQ(fresh.school, (loshu::School{3, true}));
  EXPECT_EQ(fresh.zone, QStringLiteral("Asia/Taipei"));
}

TEST_F(DeskInTheWindow, WithACaseTheSchoolIsTheCasesAndUndoable) {
  const QString path = folder.filePath(QStringLiteral("c.flystar"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"format":"flystar-case","version":1,"facing_bearing":183.5})");
  file.close();
  form->caseMenus().openCase(path);
  Settle();
  ASSERT_TRUE(model().document().clientCase());
  form->deskMenu().narrowLeanAction().trigger();
  EXPECT_EQ(model().document().clientCase()->school.leanFrom, 3);
  EXPECT_EQ(bearing().lean, loshu::Lean::SamePolarity);
  EXPECT_EQ(savedSchool(), loshu::School{});  // the program's own stays
  model().undoStack().undo();
  EXPECT_EQ(model().document().clientCase()->school, loshu::School{});
  EXPECT_EQ(bearing().lean, loshu::Lean::None);
  EXPECT_TRUE(form->deskMenu().wideLeanAction().isChecked());
}

// Whether a picture has ink (anything but white) in the rectangle.
bool HasInk(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    }
  }
  return false;
}

// Facing 202.4° sits on 癸 7.4° toward 丑, in 大空亡; 187.2° on 子 toward 癸, in 小空亡; 183°
// 3° off 子's centre line, in neither.
TEST_F(DeskInTheWindow, BothChartsOfTheVoidAreOfferedOnlyOnAVoid) {
  QAction& both = form->deskMenu().voidChartsAction();
  for (const double facing : {202.4, 187.2}) {
    model().chooseFacingBearing(facing);
    EXPECT_TRUE(both.isEnabled()) << facing;
    const VoidChartsDialog dialog(*model().choice(), form.get());
    const QImage& picture = dialog.picture();
    ASSERT_FALSE(picture.isNull());
    const int half = picture.width() / 2;
    // The charts stand below the advice, one in each half.
    const QRect lower(0, picture.height() / 2, half, picture.height() / 4);
    EXPECT_TRUE(HasInk(picture, lower)) << facing;
    EXPECT_TRUE(HasInk(picture, lower.translated(half, 0))) << facing;
  }
  model().chooseFacingBearing(183.0);
  EXPECT_FALSE(both.isEnabled());
}

}  // namespace
