// The window's two views, the chart and the case's floor plan in its place, and what is dropped
// on the window: a PNG or JPEG becomes the case's plan, a case file opens as 開啟 opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "FileFolder.h"
#include "OwnSettings.h"
#include "PlanCanvas.h"
#include "PlanPane.h"
#include "ShownWindow.h"
#include "mainform.h"

namespace {

constexpr char kLin[] =
    R"({"format":"flystar-case","version":1,"client":"林美玲","site":"","facing_bearing":null,)"
    R"("sitting":"艮","built":null,"period":7,"replacement":false,"notes":""})";

QByteArray PngOf(QSize size) {
  QImage plan(size, QImage::Format_RGB32);
  plan.fill(Qt::lightGray);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  plan.save(&png, "PNG");
  return png.data();
}

class WindowViewsTest : public FileFolder, protected ShownWindow {
 protected:
  void SetUp() override {
    FileFolder::SetUp();
    KeepSettingsIn(folder_);
    ASSERT_TRUE(Open(QDate(2024, 6, 1)));
  }

  void Trigger(const char* name) {
    QAction* action = form->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
    Settle();
  }

  // Drags `path` over the chart and drops it there; whether the window took the drag.
  bool Drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = p2->mapTo(form.get(), QPoint(40, 40));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    Settle();
    return true;
  }

  const std::optional<ClientCase>& OpenCase() const {
    return form->model().document().clientCase();
  }
};

void Send(QWidget& widget, QEvent::Type type, QPointF at) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// 檢視 ▸ 平面圖 shows the plan in the chart's place; there its centre is dragged and undone;
// 檢視 ▸ 飛星盤 brings the chart back as it was, the window's size unchanged throughout.
TEST_F(WindowViewsTest, ThePlanViewStandsInTheChartsPlaceAndPlacesTheCase) {
  const QSize window = form->size();
  const QImage chart = p2->grab().toImage();
  Trigger("showPlan");
  ASSERT_TRUE(form->views().showsPlan());
  PlanPane* pane = form->views().planPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->isVisible());
  EXPECT_FALSE(p2->isVisible());
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("showPlan"))->isChecked());
  EXPECT_EQ(form->size(), window);

  ASSERT_TRUE(pane->addPlanFile(put(QStringLiteral("plan.png"), PngOf({400, 300}))));
  Settle();
  ASSERT_TRUE(OpenCase() && OpenCase()->plan);
  PlanCanvas& canvas = pane->canvas();
  const QPointF centre = canvas.toWidget({200, 150});
  const QPointF moved = canvas.toWidget({120, 100});
  Send(canvas, QEvent::MouseButtonPress, centre);
  Send(canvas, QEvent::MouseMove, moved);
  Send(canvas, QEvent::MouseButtonRelease, moved);
  Settle();
  EXPECT_NEAR(OpenCase()->plan->placement.centre.x, 120, 1);
  EXPECT_NEAR(OpenCase()->plan->placement.centre.y, 100, 1);
  Trigger("undo");
  EXPECT_EQ(OpenCase()->plan->placement.centre, (loshu::PlanPoint{200, 150}));

  Trigger("showChart");
  EXPECT_FALSE(form->views().showsPlan());
  EXPECT_TRUE(p2->isVisible());
  EXPECT_FALSE(pane->isVisible());
  EXPECT_EQ(form->size(), window);
  EXPECT_EQ(p2->grab().toImage(), chart) << "the chart as it was before the plan was shown";
}

// A PNG dropped on the window becomes the case's plan, as one change to undo, and shows it.
TEST_F(WindowViewsTest, APictureDroppedOnTheWindowBecomesThePlan) {
  const QByteArray png = PngOf({320, 200});
  ASSERT_TRUE(Drop(put(QStringLiteral("Plan.PNG"), png)));
  ASSERT_TRUE(OpenCase() && OpenCase()->plan);
  EXPECT_EQ(OpenCase()->plan->image, png) << "the file's bytes as they were";
  EXPECT_EQ(OpenCase()->plan->placement.rect.width, 320);
  EXPECT_EQ(OpenCase()->plan->placement.centre, (loshu::PlanPoint{160, 100}));
  EXPECT_TRUE(form->views().showsPlan());
  Trigger("undo");
  EXPECT_FALSE(OpenCase() && OpenCase()->plan);

  // Only a case file or a picture is taken.
  EXPECT_FALSE(Drop(put(QStringLiteral("notes.txt"), "a note")));
}

// A file named as a picture that is none: a message names it and says why, and the case stays.
TEST_F(WindowViewsTest, ABrokenPictureDroppedChangesNothingAndSaysWhy) {
  const QString path = put(QStringLiteral("scan.jpg"), "not a picture at all");
  QString said;
  QTimer::singleShot(0, [&said] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        said = box->text();
        box->accept();
      }
    }
  });
  ASSERT_TRUE(Drop(path));
  EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path))) << said.toStdString();
  EXPECT_GT(said.size(), QDir::toNativeSeparators(path).size() + 5) << "and what is wrong";
  EXPECT_FALSE(OpenCase() && OpenCase()->plan);
  EXPECT_EQ(form->model().undoStack().count(), 0);
  EXPECT_FALSE(form->views().showsPlan());
}

// A case file dropped with unsaved changes asks first, as 開啟 does: 取消 keeps the case,
// 捨棄 opens the dropped one.
TEST_F(WindowViewsTest, ACaseFileDroppedOverUnsavedChangesAsksFirst) {
  const QString lin = put(QStringLiteral("lin.flystar"), kLin);
  ASSERT_TRUE(Drop(put(QStringLiteral("plan.png"), PngOf({100, 80}))));
  ASSERT_TRUE(form->model().document().isModified());
  const QByteArray plan = OpenCase()->plan->image;

  const auto answer = [this](QMessageBox::StandardButton button) {
    auto* box = form->findChild<QMessageBox*>(QStringLiteral("unsavedQuestion"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    box->button(button)->click();
    Settle();
  };
  ASSERT_TRUE(Drop(lin));
  answer(QMessageBox::Cancel);
  ASSERT_TRUE(OpenCase() && OpenCase()->plan);
  EXPECT_EQ(OpenCase()->plan->image, plan);
  EXPECT_EQ(OpenCase()->client, QString());

  ASSERT_TRUE(Drop(lin));
  answer(QMessageBox::Discard);
  EXPECT_EQ(OpenCase()->client, QStringLiteral("林美玲"));
  EXPECT_FALSE(OpenCase()->plan);
  EXPECT_EQ(cm->currentText(), QStringLiteral("艮"));
}

// The view shown is the window's model's: switched there, the window follows, the menu's
// choice with it, and the chart and the case stay as they were.
TEST_F(WindowViewsTest, TheViewShownIsTheModelsAndSwitchingItChangesNothingElse) {
  WindowModel& model = form->model();
  QSignalSpy changes(&model, &WindowModel::changed);
  model.showView(WindowModel::View::Plan);
  ASSERT_NE(form->views().planPane(), nullptr);
  EXPECT_TRUE(form->views().planPane()->isVisible());
  EXPECT_FALSE(p2->isVisible());
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("showPlan"))->isChecked());
  Trigger("showChart");
  EXPECT_EQ(model.view(), WindowModel::View::Chart);
  EXPECT_TRUE(p2->isVisible());
  EXPECT_FALSE(form->views().planPane()->isVisible());
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("showChart"))->isChecked());
  EXPECT_EQ(changes.count(), 0);
}

}  // namespace
