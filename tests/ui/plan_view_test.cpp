// The plan view: a plan added from a file lies under the open case, dragging its centre or its
// facing arrow places the chart as one change of the case, and undo puts it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Clock.h"
#include "PlanPane.h"
#include "WindowModel.h"

namespace {

void send(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

void drag(QWidget& widget, QPointF from, QPointF to) {
  send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(widget, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  send(widget, QEvent::MouseMove, to, Qt::LeftButton);
  send(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class PlanViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QImage plan(400, 300, QImage::Format_RGB32);
    plan.fill(Qt::lightGray);
    path_ = folder_.filePath(QStringLiteral("plan.png"));
    ASSERT_TRUE(plan.save(path_));
    pane_.resize(700, 600);
    pane_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane_));
  }
  const loshu::PlanPlacement& placement() const {
    return model_.document().clientCase()->plan->placement;
  }

  QTemporaryDir folder_;
  QString path_;
  Clock clock_{QDateTime(QDate(2026, 6, 1), QTime(12, 0))};
  WindowModel model_{clock_};
  PlanPane pane_{model_};
};

TEST_F(PlanViewTest, APlanAddedCoversItsImageFromItsMiddle) {
  ASSERT_TRUE(pane_.addPlanFile(path_));
  ASSERT_TRUE(model_.document().clientCase());
  ASSERT_TRUE(model_.document().clientCase()->plan);
  EXPECT_EQ(placement().rect.width, 400);
  EXPECT_EQ(placement().rect.height, 300);
  EXPECT_EQ(placement().centre, (loshu::PlanPoint{200, 150}));
  EXPECT_EQ(placement().upBearing, 0);
}

TEST_F(PlanViewTest, DraggingTheCentreIsOneChangeThatUndoes) {
  ASSERT_TRUE(pane_.addPlanFile(path_));
  PlanCanvas& canvas = pane_.canvas();
  const int changes = model_.undoStack().count();
  drag(canvas, canvas.toWidget({200, 150}), canvas.toWidget({100, 80}));
  EXPECT_EQ(model_.undoStack().count(), changes + 1);
  EXPECT_NEAR(placement().centre.x, 100, 1);
  EXPECT_NEAR(placement().centre.y, 80, 1);
  model_.undoStack().undo();
  EXPECT_EQ(placement().centre, (loshu::PlanPoint{200, 150}));
  model_.undoStack().redo();
  EXPECT_NEAR(placement().centre.x, 100, 1);
}

TEST_F(PlanViewTest, TheCentreStaysInsideTheOutline) {
  ASSERT_TRUE(pane_.addPlanFile(path_));
  PlanCanvas& canvas = pane_.canvas();
  drag(canvas, canvas.toWidget({200, 150}), canvas.toWidget({-50, 500}));
  EXPECT_EQ(placement().centre, (loshu::PlanPoint{0, 300}));
}

// The new case sits 丙 (165°), so faces 345°. The arrow pointed along the image's right sends
// 345° that way, so the image's up is 90° anticlockwise of it, 255°; pointed down, 165°.
TEST_F(PlanViewTest, TheFacingArrowTurnsTheImagesUpBearing) {
  ASSERT_TRUE(pane_.addPlanFile(path_));
  PlanCanvas& canvas = pane_.canvas();
  struct Case {
    QPointF towards;  // from the centre, on screen
    double upBearing;
  };
  for (const Case& c : {Case{{80, 0}, 255}, Case{{0, 80}, 165}, Case{{-80, 0}, 75}}) {
    const QPointF centre = canvas.toWidget(placement().centre);
    drag(canvas, canvas.arrowHead(), centre + c.towards);
    EXPECT_NEAR(placement().upBearing, c.upBearing, 0.05) << c.towards.x() << "," << c.towards.y();
  }
}

TEST_F(PlanViewTest, AFileThatIsNoPlanChangesNothing) {
  const QString text = folder_.filePath(QStringLiteral("notes.png"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture at all");
  file.close();
  // The refusal's message box is answered as it comes up.
  QTimer::singleShot(0, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget)) box->accept();
    }
  });
  EXPECT_FALSE(pane_.addPlanFile(text));
  EXPECT_FALSE(model_.document().clientCase() && model_.document().clientCase()->plan);
}

}  // namespace
