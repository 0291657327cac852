#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <array>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator interface, which GCC does not ship a header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ChartImage.h"
#include "mainform.h"

namespace {

// Bytes the program holds on the heap now (freed memory a sanitizer keeps aside not counted);
// -1 where the platform does not say.
long long LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
#else
  return -1;
#endif
}

// Window sizes from nothing at all to a full screen, and far beyond any screen; the image and
// its picture follow, within the screen.
constexpr std::array<QSize, 9> kSizes{QSize(0, 0),       QSize(1, 1),         QSize(40, 43),
                                      QSize(100, 150),   QSize(474, 514),     QSize(1024, 768),
                                      QSize(1920, 1080), QSize(32000, 32000), QSize(300, 1000)};

// Every year with every mountain, a redraw each, and every few redraws the window takes the
// next size.
void RedrawEverything(TForm1& form, QComboBox& cb, QComboBox& cm, ChartImage& p2) {
  constexpr int kRedrawsPerSize = 6;
  int redraws = 0;
  for (int year = 0; year < cb.count(); ++year) {
    cb.setCurrentIndex(year);
    for (int mountain = 0; mountain < cm.count(); ++mountain) {
      cm.setCurrentIndex(mountain);
      if (redraws++ % kRedrawsPerSize == 0) {
        form.resize(kSizes[static_cast<std::size_t>(redraws / kRedrawsPerSize) % kSizes.size()]);
      }
      p2.repaint();
    }
  }
}

TEST(Soak, ThousandsOfRedrawsThroughEveryYearMountainAndSize) {
  const QTimeZone taipei(QByteArrayLiteral("Asia/Taipei"));
  TForm1 form(QDateTime(QDate(2024, 6, 1), QTime(12, 0), taipei), taipei);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* cb = form.findChild<QComboBox*>(QStringLiteral("cb"));
  auto* cm = form.findChild<QComboBox*>(QStringLiteral("cm"));
  auto* p2 = form.findChild<ChartImage*>(QStringLiteral("p2"));
  ASSERT_TRUE(cb && cm && p2);

  RedrawEverything(form, *cb, *cm, *p2);  // fills every cache there is to fill
  const long long warm = LiveHeapBytes();
  RedrawEverything(form, *cb, *cm, *p2);
  const long long after = LiveHeapBytes();

  ASSERT_NE(form.chart(), nullptr);
  EXPECT_EQ(form.chart()->Sitting, "亥");
  EXPECT_EQ(form.chart()->Palaces[1].Year, 189);  // the last year of the list
  if (warm < 0) GTEST_SKIP() << "no heap statistics on this platform";
  EXPECT_LT(after - warm, 1 << 20) << "the heap grew from " << warm << " to " << after;
}

}  // namespace
