#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "Instants.h"
#include "Moments.h"

namespace {

// New York keeps -5 h in winter and -4 h in summer; Taipei +8 h all year.
TEST(Moments, GiveTheZonesOffsetAtEachInstantWithDaylightSaving) {
  const QTimeZone newYork("America/New_York");
  const QTimeZone taipei("Asia/Taipei");
  ASSERT_TRUE(newYork.isValid() && taipei.isValid());
  const loshu::UtcSeconds january = loshu::UtcMidnight({2026, 1, 15});
  const loshu::UtcSeconds july = loshu::UtcMidnight({2026, 7, 15});
  EXPECT_EQ(offsetOf(newYork)(january), -5 * 3600);
  EXPECT_EQ(offsetOf(newYork)(july), -4 * 3600);
  EXPECT_EQ(offsetOf(taipei)(july), 8 * 3600);
}

// 立春 2026 fell at 2026-02-03 20:01:58 UTC, which was 04:01:58 on 4 February in Taipei.
TEST(Moments, TurnLocalTimesIntoInstantsAndBack) {
  const QTimeZone taipei("Asia/Taipei");
  const QDateTime local(QDate(2026, 2, 4), QTime(4, 1, 58), taipei);
  const loshu::UtcSeconds utc = loshu::UtcMidnight({2026, 2, 3}) + 20 * 3600 + 60 + 58;
  EXPECT_EQ(utcOf(local), utc);
  EXPECT_EQ(localOf(utc, taipei), local);
  EXPECT_EQ(localOf(utc, taipei).time(), QTime(4, 1, 58));
}

}  // namespace
