// The plan view keeps the chart laid over the plan as a picture between paints: what it shows
// from that picture is, pixel for pixel, the overlay drawn afresh, however the view was dragged,
// zoomed or changed; and anything the overlay shows, changed, draws it again.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>

#include "Clock.h"
#include "PlanCanvas.h"
#include "WindowModel.h"

namespace {

// A plan with walls, so that a picture shifted or scaled wrongly shows.
QByteArray PlanPng() {
  QImage plan(600, 450, QImage::Format_RGB32);
  plan.fill(QColor(250, 248, 240));
  QPainter painter(&plan);
  painter.setPen(QPen(Qt::darkGray, 5));
  for (int x = 30; x < 600; x += 70) painter.drawLine(x, 20, x + 40, 430);
  for (int y = 20; y < 450; y += 55) painter.drawLine(30, y, 570, y);
  painter.end();
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  plan.save(&png, "PNG");
  return png.data();
}

// Public, so that the tables' steps can act on it.
// Where two pictures of one size differ: the box round the differing pixels, empty when none.
QRect Differing(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

std::string Shown(const QRect& box) {
  return box.isEmpty() ? "nowhere"
                       : QStringLiteral("%1,%2 %3x%4")
                             .arg(box.x())
                             .arg(box.y())
                             .arg(box.width())
                             .arg(box.height())
                             .toStdString();
}

class PlanLayerTest : public ::testing::Test {
 public:
  void SetUp() override {
    ClientCase withPlan = model_.caseOrNew();
    CasePlan plan;
    plan.image = PlanPng();
    plan.placement = {{40, 30, 520, 390}, {300, 220}, 30, loshu::PlanMethod::Sectors};
    withPlan.plan = plan;
    model_.editCase(withPlan);
    canvas_.resize(520, 410);
  }

  // The view as a paint shows it, drawn through the kept picture or afresh. It is painted in
  // the middle of a larger device, as a window's backing store holds it: where a device ends,
  // the smoothing of a line that runs out of it is cut short, and the view's edge is no end.
  // The device has the screen's pixel ratio, as the window's has.
  QImage Shown(bool kept) {
    canvas_.setKeepsOverlay(kept);
    const QPoint inside(64, 48);
    const qreal ratio = canvas_.devicePixelRatioF();
    const QSize size = canvas_.size() + QSize(2 * inside.x(), 2 * inside.y());
    QImage device((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::transparent);
    canvas_.render(&device, inside);
    return device.copy(QRectF(QPointF(inside) * ratio, QSizeF(canvas_.size()) * ratio).toRect());
  }

  void Send(QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, canvas_.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas_, &event);
  }
  void Wheel(QPointF at, int clicks) {
    QWheelEvent event(at, canvas_.mapToGlobal(at), QPoint(), QPoint(0, 120 * clicks), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas_, &event);
  }
  // Drags the plan about from an empty corner of the view, the button held.
  void Pan(QPointF by) {
    const QPointF from(3, 3);
    Send(QEvent::MouseButtonPress, from);
    Send(QEvent::MouseMove, from + by);
    Send(QEvent::MouseButtonRelease, from + by);
  }

  int Draws() const { return canvas_.overlayLayer().renders(); }

  Clock clock_{QDateTime(QDate(2026, 6, 1), QTime(12, 0))};
  WindowModel model_{clock_};
  PlanCanvas canvas_{model_};
};

TEST_F(PlanLayerTest, TheKeptPictureIsTheOverlayDrawnAfresh) {
  struct Step {
    const char* what;
    std::function<void(PlanLayerTest&)> act;
  };
  const Step steps[] = {
      {"as it opens", [](PlanLayerTest&) {}},
      {"dragged about",
       [](PlanLayerTest& t) {
         t.Pan({37, -21});
       }},
      {"dragged back",
       [](PlanLayerTest& t) {
         t.Pan({-37, 21});
       }},
      // Larger than the view: the picture holds only what is near it.
      {"zoomed in about a point",
       [](PlanLayerTest& t) {
         t.Wheel({130, 90}, 4);
       }},
      {"dragged far while zoomed",
       [](PlanLayerTest& t) {
         t.Pan({-400, -300});
       }},
      {"zoomed out past the whole plan",
       [](PlanLayerTest& t) {
         t.Wheel({260, 200}, -9);
       }},
      {"its centre held mid-drag",
       [](PlanLayerTest& t) {
         const QPointF centre = t.canvas_.toWidget({300, 220});
         t.Send(QEvent::MouseButtonPress, centre);
         t.Send(QEvent::MouseMove, centre + QPointF(-30, 25));
       }},
      {"the month marked", [](PlanLayerTest& t) { t.model_.markMonth(true); }},
      {"another year", [](PlanLayerTest& t) { t.model_.chooseYear(110); }},
      {"resized", [](PlanLayerTest& t) { t.canvas_.resize(433, 377); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*this);
    const QImage afresh = Shown(false);
    const QImage drawn = Shown(true);
    EXPECT_EQ(drawn, afresh) << "the paint that draws the picture differs at "
                             << ::Shown(Differing(drawn, afresh));
    const QImage copied = Shown(true);
    EXPECT_EQ(copied, afresh) << "a paint that copies it differs at "
                              << ::Shown(Differing(copied, afresh));
  }
}

// The picture is drawn again exactly when what it shows changes. Each change also changes the
// overlay's pixels, so a picture kept past it would show the old ones.
TEST_F(PlanLayerTest, AChangeOfWhatItShowsDrawsItAgainAndNothingElseDoes) {
  struct Step {
    const char* what;
    std::function<void(PlanLayerTest&)> act;
    bool drawsAgain;
  };
  const Step steps[] = {
      {"a repaint", [](PlanLayerTest&) {}, false},
      {"the plan dragged a few pixels",
       [](PlanLayerTest& t) {
         t.Pan({5, -3});
       },
       false},
      // Marked on the year of now only, so before the year changes.
      {"the month marked", [](PlanLayerTest& t) { t.model_.markMonth(true); }, true},
      {"another year", [](PlanLayerTest& t) { t.model_.chooseYear(111); }, true},
      {"the centre moved",
       [](PlanLayerTest& t) {
         const QPointF centre = t.canvas_.toWidget({300, 220});
         t.Send(QEvent::MouseButtonPress, centre);
         t.Send(QEvent::MouseMove, centre + QPointF(40, 0));
         t.Send(QEvent::MouseButtonRelease, centre + QPointF(40, 0));
       },
       true},
      {"zoomed",
       [](PlanLayerTest& t) {
         t.Wheel({200, 200}, 1);
       },
       true},
      {"resized", [](PlanLayerTest& t) { t.canvas_.resize(480, 400); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const QImage before = Shown(true);
    const int draws = Draws();
    step.act(*this);
    const QImage after = Shown(true);
    EXPECT_EQ(Draws(), draws + (step.drawsAgain ? 1 : 0));
    const QImage afresh = Shown(false);
    EXPECT_EQ(after, afresh) << "differs at " << ::Shown(Differing(after, afresh));
    if (step.drawsAgain) {
      EXPECT_NE(after, before);
    }
  }
}

// The words follow the language: a language change draws the picture again.
TEST_F(PlanLayerTest, ALanguageChangeDrawsItAgain) {
  Shown(true);
  const int draws = Draws();
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&canvas_, &change);
  Shown(true);
  EXPECT_EQ(Draws(), draws + 1);
}

}  // namespace
