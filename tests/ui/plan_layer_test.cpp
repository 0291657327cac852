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
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Clock.h"
#include "PlanCanvas.h"
#include "PlanGeometry.h"
#include "PlanOverlay.h"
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
      {"its centre dragged and let go",
       [](PlanLayerTest& t) {
         const QPointF centre = t.canvas_.toWidget({300, 220});
         t.Send(QEvent::MouseButtonPress, centre);
         t.Send(QEvent::MouseMove, centre + QPointF(-30, 25));
         t.Shown(true);  // the draft
         t.Send(QEvent::MouseButtonRelease, centre + QPointF(-30, 25));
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

// How many pixels of the square of `half` pixels about `at` in `a` differ clearly from those in
// `b` about the same place moved by up to a pixel each way, at its best.
int LeastDiffering(const QImage& a, const QImage& b, QPoint at, int half) {
  int least = std::numeric_limits<int>::max();
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int differing = 0;
      for (int y = -half; y <= half; ++y) {
        for (int x = -half; x <= half; ++x) {
          const QRgb p = a.pixel(at + QPoint(x, y));
          const QRgb q = b.pixel(at + QPoint(x + dx, y + dy));
          if (std::abs(qGray(p) - qGray(q)) > 96) ++differing;
        }
      }
      least = std::min(least, differing);
    }
  }
  return least;
}

// While a handle is held and moved, the view draws a quick draft at every move rather than the
// whole overlay: the boundaries where the dragged placement puts them, each palace's texts
// where the whole drawing puts them, and nothing drawn afresh but once as the drag begins.
TEST_F(PlanLayerTest, WhileTheCentreIsDraggedTheDraftShowsThePalacesWhereTheyWillStand) {
  Shown(true);
  const int draws = Draws();
  const QPointF from = canvas_.toWidget({300, 220});
  Send(QEvent::MouseButtonPress, from);
  QImage draft;
  for (const QPointF by : {QPointF(-10, 8), QPointF(-20, 17), QPointF(-30, 25)}) {
    Send(QEvent::MouseMove, from + by);
    draft = Shown(true);
  }
  EXPECT_EQ(Draws(), draws) << "a move drew the whole overlay";
  EXPECT_EQ(canvas_.overlayLayer().labelRenders(), 1) << "the texts are drawn once a drag";
  const QImage whole = Shown(false);
  ASSERT_EQ(draft.size(), whole.size());

  const loshu::PlanPlacement dragged{
      {40, 30, 520, 390}, canvas_.toPlan(from + QPointF(-30, 25)), 30, loshu::PlanMethod::Sectors};
  const qreal ratio = canvas_.devicePixelRatioF();
  const auto onDevice = [&](loshu::PlanPoint p) {
    const QPointF at = canvas_.toWidget(p) * ratio;
    return QPoint(qRound(at.x()), qRound(at.y()));
  };
  // Each palace's texts: their middle's neighbourhood reads as in the whole drawing.
  for (int palaceNo = 1; palaceNo <= 9; ++palaceNo) {
    SCOPED_TRACE(palaceNo);
    const loshu::PlanLabelPlace place = loshu::PalaceLabelOnPlan(dragged, palaceNo);
    ASSERT_TRUE(place.shown);
    const int half = qRound(8 * ratio);
    const int side = 2 * half + 1;
    EXPECT_LE(LeastDiffering(draft, whole, onDevice(place.at), half), side * side / 10);
  }
  // The boundaries: on a circle about the dragged centre, outside the centre palace and inside
  // the outline, wherever the palace changes the draft has a black line.
  int crossings = 0;
  int previous = 0;
  for (int step = 0; step <= 3600; ++step) {
    const double angle = step * 3.14159265358979323846 / 1800;
    const loshu::PlanPoint p{dragged.centre.x + 120 * std::sin(angle),
                             dragged.centre.y - 120 * std::cos(angle)};
    const int palace = loshu::PalaceOnPlan(dragged, p);
    if (previous != 0 && palace != previous) {
      ++crossings;
      const QPoint at = onDevice(p);
      bool black = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          black = black || qGray(draft.pixel(at + QPoint(dx, dy))) < 40;
        }
      }
      EXPECT_TRUE(black) << "no line between palaces " << previous << " and " << palace;
    }
    previous = palace;
  }
  EXPECT_EQ(crossings, 8);
  // Nor does a line stray past the outline: left of it and below it, beyond the corners'
  // handles, nothing is black.
  const QPoint outlineLeftBottom = onDevice({40, 420});
  const int handle = qCeil(6 * ratio);
  int strays = 0;
  for (int y = 0; y < draft.height(); ++y) {
    for (int x = 0; x < draft.width(); ++x) {
      const bool outside = x < outlineLeftBottom.x() - handle || y > outlineLeftBottom.y() + handle;
      if (outside && qGray(draft.pixel(x, y)) < 40) ++strays;
    }
  }
  EXPECT_EQ(strays, 0);

  // Let go, the whole overlay.
  Send(QEvent::MouseButtonRelease, from + QPointF(-30, 25));
  EXPECT_EQ(Shown(true), Shown(false));
  EXPECT_EQ(Draws(), draws + 1);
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
