#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimeZone>
#include <ostream>

#include "BuiltDateDialog.h"
#include "FlyingCalendar.h"
#include "Pixels.h"
#include "ShownWindow.h"
#include "TextBoxes.h"
#include "mainform.h"

namespace {

using namespace pixels;

QTimeZone NewYork() { return QTimeZone(QByteArrayLiteral("America/New_York")); }

// The instants below, in UTC: 小寒 2026 2026-01-05 08:23, 立春 2026 2026-02-03 20:01:58,
// 驚蟄 2026 2026-03-05 13:59, 大雪 2026 2026-12-07 02:52:25, 小寒 2027 2027-01-05 14:09:52
// (published almanac instants). Taipei is 8 hours ahead, New York 5 behind in winter.
struct MomentCase {
  const char* name;
  QDateTime now;
  QTimeZone zone;
  const char* year;   // the ROC year preselected
  const char* era;    // its AD and 干支
  const char* month;  // the solar month and the local dates it runs between
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class WindowOpenedAt : public testing::TestWithParam<MomentCase>, protected ShownWindow {};

// The flying year turns at 立春, not on 1 January: 20 January 2026 still shows ROC 114 (2025),
// 20 February ROC 115 (2026), and an evening in New York on 3 February is already past the
// instant that a Taipei night on 4 February has not reached.
TEST_P(WindowOpenedAt, PreselectsTheFlyingYearAndNamesItsMonth) {
  const MomentCase& c = GetParam();
  ASSERT_TRUE(Open(c.now, c.zone));
  EXPECT_EQ(cb->currentText(), QString::fromLatin1(c.year));
  const auto* era = form->findChild<QLabel*>(QStringLiteral("era"));
  const auto* month = form->findChild<QLabel*>(QStringLiteral("month"));
  ASSERT_TRUE(era && month);
  EXPECT_EQ(era->text(), QString::fromUtf8(c.era));
  EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
  EXPECT_TRUE(month->isVisible());
  EXPECT_TRUE(form->rect().contains(QRect(month->mapTo(form.get(), QPoint(0, 0)), month->size())))
      << "whole at the designed size";
  EXPECT_TRUE(reading->isVisible());
  ASSERT_TRUE(form->choice()->moment.has_value());
  EXPECT_EQ(*form->choice()->moment, c.now.toSecsSinceEpoch());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WindowOpenedAt,
    testing::Values(MomentCase{"Jan20", ShownWindow::NoonOf(QDate(2026, 1, 20)),
                               ShownWindow::Taipei(), "114", "2025 乙巳", "丑月 1/5–2/4"},
                    MomentCase{"Feb20", ShownWindow::NoonOf(QDate(2026, 2, 20)),
                               ShownWindow::Taipei(), "115", "2026 丙午", "寅月 2/4–3/5"},
                    // 02:00 on 4 February in Taipei is 18:00 on 3 February UTC, before 立春.
                    MomentCase{"TaipeiBeforeLichun",
                               QDateTime(QDate(2026, 2, 4), QTime(2, 0), ShownWindow::Taipei()),
                               ShownWindow::Taipei(), "114", "2025 乙巳", "丑月 1/5–2/4"},
                    // 23:00 on 3 February in New York is 04:00 on 4 February UTC, after it; 立春
                    // was at 15:01 local, on 3 February.
                    MomentCase{"NewYorkAfterLichun",
                               QDateTime(QDate(2026, 2, 3), QTime(23, 0), NewYork()), NewYork(),
                               "115", "2026 丙午", "寅月 2/3–3/5"},
                    // 大雪 at 10:52 on 7 December in Taipei, 21:52 on 6 December in New York; 小寒
                    // on 5 January in both.
                    MomentCase{"TaipeiDec15", ShownWindow::NoonOf(QDate(2026, 12, 15)),
                               ShownWindow::Taipei(), "115", "2026 丙午", "子月 12/7–1/5"},
                    MomentCase{"NewYorkDec15",
                               QDateTime(QDate(2026, 12, 15), QTime(12, 0), NewYork()), NewYork(),
                               "115", "2026 丙午", "子月 12/6–1/5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window opened on 1 June 2024 (ROC 113): after 立夏 (5 May) and before 芒種 (5 June),
// month 4, 巳月, whose stars stand at each palace's upper-left corner.
class CurrentMonth : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(QDate(2024, 6, 1)));
    mark = form->findChild<QAction*>(QStringLiteral("markMonth"));
    month = form->findChild<QLabel*>(QStringLiteral("month"));
    ASSERT_TRUE(mark && month);
  }

  // The picture as the image shows it, in logical pixels.
  QImage Shown() const { return p2->grab().toImage().scaled(472, 471); }

  static bool IsAmber(QColor c) {
    return c.red() > 230 && c.green() > 170 && c.green() < 230 && c.blue() > 50 && c.blue() < 130;
  }

  QAction* mark = nullptr;
  QLabel* month = nullptr;
};

TEST_F(CurrentMonth, IsNamedOnlyOnTheCurrentFlyingYearsChart) {
  EXPECT_EQ(month->text(), QStringLiteral("巳月 5/5–6/5"));
  cb->setCurrentIndex(cb->findText(QStringLiteral("114")));
  Settle();
  EXPECT_TRUE(month->text().isEmpty());
  EXPECT_FALSE(month->isVisible());
  EXPECT_FALSE(form->choice()->moment.has_value());
  cb->setCurrentIndex(cb->findText(QStringLiteral("113")));
  Settle();
  EXPECT_EQ(month->text(), QStringLiteral("巳月 5/5–6/5"));
}

TEST_F(CurrentMonth, MarkingItTintsItsStarInAllNinePalacesAndUnmarkingRestoresThePicture) {
  EXPECT_FALSE(mark->isChecked()) << "off by default";
  EXPECT_TRUE(mark->isEnabled());
  const QImage before = Shown();
  EXPECT_FALSE(AnyIn(before, before.rect(), IsAmber));

  mark->trigger();
  Settle();
  EXPECT_EQ(form->choice()->options.markedMonth, 4);
  ASSERT_NE(form->chart(), nullptr);
  int marked = 0;
  const QImage shown = Shown();
  for (const TPalace& palace : form->chart()->Palaces) {
    SCOPED_TRACE(palace.PalaceNo);
    EXPECT_EQ(palace.MarkedMonth, 4);
    const QPoint cell(palace.X, palace.Y);
    if (AnyIn(shown, textboxes::kFourthMonth.translated(cell), IsAmber)) ++marked;
    EXPECT_FALSE(AnyIn(shown, textboxes::kFirstMonth.translated(cell), IsAmber));
    EXPECT_TRUE(AnyIn(shown, textboxes::kFourthMonth.translated(cell), IsBlack)) << "the star";
  }
  EXPECT_EQ(marked, 9);

  mark->trigger();
  Settle();
  EXPECT_EQ(form->choice()->options.markedMonth, 0);
  EXPECT_EQ(Shown(), before) << "unmarked, the picture is the plain one";
}

TEST_F(CurrentMonth, OnAnotherYearsChartNothingIsMarked) {
  mark->trigger();
  cb->setCurrentIndex(cb->findText(QStringLiteral("114")));
  Settle();
  EXPECT_FALSE(mark->isEnabled());
  EXPECT_EQ(form->choice()->options.markedMonth, 0);
  EXPECT_FALSE(AnyIn(Shown(), Shown().rect(), IsAmber));
}

// Left open across a 節, the window moves to the next month by itself: its name and dates, and
// the month marked on the chart.
class MonthOnTheClock : public testing::Test, protected ShownWindow {};

TEST_F(MonthOnTheClock, TurnsAtTheNextJieWithTheWindowOpen) {
  const loshu::UtcSeconds jingzhe = loshu::MonthsOfFlyingYear(116)[1].from;  // 驚蟄 2027
  ASSERT_TRUE(Open(QDateTime::fromSecsSinceEpoch(jingzhe - 1, Taipei()), Taipei()));
  auto* mark = form->findChild<QAction*>(QStringLiteral("markMonth"));
  const auto* month = form->findChild<QLabel*>(QStringLiteral("month"));
  ASSERT_TRUE(mark && month);
  mark->trigger();
  EXPECT_TRUE(month->text().startsWith(QStringLiteral("寅月"))) << month->text().toStdString();
  EXPECT_EQ(form->choice()->options.markedMonth, 1);
  // Nothing is chosen meanwhile: only the clock can move the month.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return month->text().startsWith(QStringLiteral("卯月")); }, 5000))
      << month->text().toStdString();
  EXPECT_EQ(form->choice()->options.markedMonth, 2);
  EXPECT_GE(*form->choice()->moment, jingzhe);
  EXPECT_EQ(cb->currentText(), QStringLiteral("116"));
}

// Periods of twenty flying years from 立春 1864: period 7 from 1984, 8 from 2004, 9 from 2024,
// each starting at its year's 立春 (4 February 2024, 16:27 in Taipei).
struct BuiltCase {
  QDate built;
  int period;
  const char* reading;  // how the reading starts
};

void PrintTo(const BuiltCase& c, std::ostream* os) {
  *os << c.built.toString(Qt::ISODate).toStdString();
}

class BuiltDate : public testing::TestWithParam<BuiltCase>, protected ShownWindow {
 protected:
  void SetUp() override { ASSERT_TRUE(Open(QDate(2024, 6, 1))); }

  QStringList Ticked() const {
    QStringList names;
    for (const QAction* action : form->findChild<QMenu*>(QStringLiteral("periodMenu"))->actions()) {
      if (action->isChecked()) names << action->text();
    }
    return names;
  }
};

// 依日期… opens the dialog and leaves it open (no loop of its own); its OK applies the date.
TEST_P(BuiltDate, FromTheDialogSetsTheNatalPeriod) {
  form->findChild<QAction*>(QStringLiteral("periodByDate"))->trigger();
  Settle();
  auto* dialog = form->findChild<BuiltDateDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  auto* edit = dialog->findChild<QDateEdit*>(QStringLiteral("builtDate"));
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->calendarPopup());
  EXPECT_EQ(edit->date(), QDate(2024, 6, 1)) << "today, to start from";
  edit->setDate(GetParam().built);
  dialog->accept();
  Settle();
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Period, GetParam().period);
  EXPECT_TRUE(reading->fullText().startsWith(QString::fromUtf8(GetParam().reading)))
      << reading->fullText().toStdString();
  EXPECT_TRUE(form->choice()->built.has_value());
  EXPECT_EQ(Ticked(), QStringList{QString::fromUtf8(GetParam().reading)});
  EXPECT_EQ(form->chosenChart()->Palaces[1].Year, 113) << "the year's own stars stay";

  // A period from the menu replaces the date's.
  form->findChild<QAction*>(QStringLiteral("period0"))->trigger();
  Settle();
  EXPECT_EQ(form->chosenChart()->Period, 9);
  EXPECT_FALSE(form->choice()->built.has_value());
}

INSTANTIATE_TEST_SUITE_P(Dates, BuiltDate,
                         testing::Values(BuiltCase{QDate(2005, 6, 1), 8, "八運"},
                                         BuiltCase{QDate(1990, 3, 1), 7, "七運"},
                                         BuiltCase{QDate(2024, 2, 3), 8, "八運"},
                                         BuiltCase{QDate(2024, 2, 5), 9, "九運"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

class BuiltDateDialogTest : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override { ASSERT_TRUE(Open(QDate(2024, 6, 1))); }
};

TEST_F(BuiltDateDialogTest, CancelChangesNothing) {
  form->findChild<QAction*>(QStringLiteral("periodByDate"))->trigger();
  auto* dialog = form->findChild<BuiltDateDialog*>();
  ASSERT_NE(dialog, nullptr);
  dialog->setDate(QDate(1990, 3, 1));
  dialog->reject();
  Settle();
  EXPECT_EQ(form->chosenChart()->Period, 9);
  EXPECT_FALSE(form->choice()->built.has_value());
}

// The dialog offers the dates a case file holds, 1900-01-01 to 2100-12-31, and the window takes
// each as a case's date gives it, even where local midnight of 1 January 1900 (Taipei kept
// +8:06 then) falls before the calendar's first instant. Periods run 20 years from 1864: 1900
// before 立春 is still the flying year 1899, 二運 (1884 to 1903); 2100 is 三運 (2084 to 2103).
TEST_F(BuiltDateDialogTest, OffersAndTakesTheYearsACaseHolds) {
  form->findChild<QAction*>(QStringLiteral("periodByDate"))->trigger();
  auto* dialog = form->findChild<BuiltDateDialog*>();
  ASSERT_NE(dialog, nullptr);
  auto* edit = dialog->findChild<QDateEdit*>(QStringLiteral("builtDate"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->minimumDate(), QDate(1900, 1, 1));
  EXPECT_EQ(edit->maximumDate(), QDate(2100, 12, 31));
  dialog->reject();
  EXPECT_FALSE(form->chooseBuilt(QDate(1899, 12, 31)));
  EXPECT_FALSE(form->chooseBuilt(QDate(2101, 1, 1)));
  EXPECT_TRUE(form->chooseBuilt(QDate(1900, 1, 1)));
  EXPECT_EQ(form->chosenChart()->Period, 2);
  EXPECT_TRUE(form->chooseBuilt(QDate(2100, 12, 31)));
  EXPECT_EQ(form->chosenChart()->Period, 3);
}

TEST_F(BuiltDateDialogTest, ADateTheCalendarDoesNotAnswerForChangesNothing) {
  EXPECT_FALSE(form->chooseBuilt(QDate(1850, 1, 1)));
  EXPECT_FALSE(form->chooseBuilt(QDate()));
  EXPECT_EQ(form->chosenChart()->Period, 9);
  EXPECT_FALSE(form->choice()->built.has_value());
  EXPECT_TRUE(form->chooseBuilt(QDate(2005, 6, 1)));
  EXPECT_EQ(form->chosenChart()->Period, 8);
  // A later date from the dialog starts from the one chosen.
  form->findChild<QAction*>(QStringLiteral("periodByDate"))->trigger();
  auto* dialog = form->findChild<BuiltDateDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->date(), QDate(2005, 6, 1));
  dialog->reject();
}

}  // namespace
