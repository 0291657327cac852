// The icons the window shows at start: its own, drawn from the program's SVG at build time, and
// the menu bar's overflow button, whose picture is read only when the button is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "DeferredIconStyle.h"
#include "ProgramIcon.h"

namespace {

// The icon as its SVG draws it (64 units across): a white square framed in black within a
// 4-unit margin, the centre palace's blue square and the red and navy dots of four corners.
TEST(ProgramIcon, HoldsEverySizeAsTheSvgDrawsIt) {
  const QIcon icon = programIcon();
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(),
            [](QSize a, QSize b) { return a.width() < b.width(); });  // in any order
  ASSERT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
  struct Spot {
    double x, y;  // in the SVG's units
    QColor colour;
  };
  const Spot spots[] = {
      {32, 32, QColor(0, 0, 255)},        // the centre palace
      {13.3, 13.3, QColor(255, 0, 0)},    // the top left dot
      {50.7, 50.7, QColor(0, 0, 128)},    // the bottom right dot
      {13.3, 32, QColor(255, 255, 255)},  // a palace's white ground
      {4, 32, QColor(0, 0, 0)},           // the frame
  };
  for (const QSize& size : sizes) {
    const QImage picture = icon.pixmap(size).toImage();
    ASSERT_EQ(picture.size(), size);
    const double scale = size.width() / 64.0;
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "outside the frame, at " << size.width();
    if (size.width() < 64) continue;  // smaller, a line only partly covers its pixels
    for (const Spot& spot : spots) {
      const QColor colour =
          picture.pixelColor(static_cast<int>(spot.x * scale), static_cast<int>(spot.y * scale));
      EXPECT_EQ(colour.rgb(), spot.colour.rgb())
          << spot.x << "," << spot.y << " at " << size.width() << " pixels";
    }
  }
}

// A style that counts how often the overflow button's picture is asked of it.
class CountingStyle final : public QProxyStyle {
 public:
  explicit CountingStyle(int& asked)
      : QProxyStyle(QStyleFactory::create("Fusion")), asked_(asked) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton) ++asked_;
    return QProxyStyle::standardIcon(which, option, widget);
  }

 private:
  int& asked_;
};

// Puts the application in a style for as long as it lives, and back in Fusion after.
class AppStyle {
 public:
  explicit AppStyle(std::unique_ptr<QStyle> style) { QApplication::setStyle(style.release()); }
  ~AppStyle() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
  AppStyle(const AppStyle&) = delete;
  AppStyle& operator=(const AppStyle&) = delete;
};

// A menu bar of the window's five menus, shown at a width.
void ShowMenus(QMenuBar& bar, int width) {
  if (bar.actions().isEmpty()) {
    for (const char* title : {"檔案", "編輯", "案例", "檢視", "工具"})
      bar.addMenu(QString::fromUtf8(title));
  }
  bar.resize(width, bar.sizeHint().height());
  bar.show();
  QApplication::processEvents();
}

// The overflow button of a menu bar too narrow for its menus, as a picture.
QImage OverflowButton(QMenuBar& bar) {
  ShowMenus(bar, 90);
  auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  if (button == nullptr || !button->isVisible()) return {};
  return button->grab().toImage();
}

TEST(DeferredIconStyle, ReadsTheOverflowIconOnlyWhenDrawnAndDrawsItTheSame) {
  QImage plain;
  {
    const AppStyle style(std::unique_ptr<QStyle>(QStyleFactory::create("Fusion")));
    QMenuBar bar;
    plain = OverflowButton(bar);
  }
  ASSERT_FALSE(plain.isNull()) << "the narrow menu bar shows no overflow button";

  int asked = 0;
  const AppStyle style(
      std::make_unique<DeferredIconStyle>(std::make_unique<CountingStyle>(asked).release()));
  QMenuBar bar;
  ShowMenus(bar, 600);
  EXPECT_EQ(asked, 0) << "a menu bar whose menus fit read the overflow icon";
  const QImage deferred = OverflowButton(bar);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(deferred == plain) << "the overflow button is drawn otherwise than by its style";
}

}  // namespace
