#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "ChartImage.h"
#include "ChartText.h"
#include "DarkPalette.h"
#include "Pixels.h"
#include "ShownWindow.h"
#include "TextBoxes.h"
#include "mainform.h"

namespace {

using namespace pixels;

// The widget the Tab key moves to from `widget`.
QWidget* NextTabStop(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

const QDate kInRoc113(2024, 6, 1);
const QDate kInRoc121(2032, 6, 1);
const QDate kInRoc190(2101, 1, 1);  // past the last year drawn, AD 2100

// The window, shown and painted once, as a user first sees it.
class MainWindow : public testing::Test, protected ShownWindow {
 protected:
  void Start(QDate today) { ASSERT_TRUE(Open(today)); }

  // The picture as the image shows it now.
  QImage Shown() const { return p2->grab().toImage(); }

  // A user's choice with the keyboard: the next item of the list.
  void ChooseNext(QComboBox* list) {
    QTest::keyClick(list, Qt::Key_Down);
    Settle();
  }

  std::vector<QMessageBox*> Reports() const {
    std::vector<QMessageBox*> boxes;
    for (QMessageBox* box : form->findChildren<QMessageBox*>()) boxes.push_back(box);
    return boxes;
  }
};

TEST_F(MainWindow, OffersTheYearsAndTheMountainsInCompassOrder) {
  Start(kInRoc113);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("挨星"));
  EXPECT_FALSE(cb->isEditable());
  EXPECT_FALSE(cm->isEditable());
  // ROC 60 to 189 (AD 1971 to 2100), plain ROC numbers.
  ASSERT_EQ(cb->count(), 130);
  for (int i = 0; i < cb->count(); ++i) {
    ASSERT_EQ(cb->itemText(i), QString::number(60 + i));
  }
  QStringList mountains;
  for (int i = 0; i < cm->count(); ++i) mountains << cm->itemText(i);
  EXPECT_EQ(mountains.join(QString()),
            QStringLiteral("壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥"));
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("年份"));
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("坐山"));
  EXPECT_EQ(NextTabStop(cb), cm) << "tab goes from the year to the mountain";
}

// The menu bar (22), the top panel (41), the chart's panel (473, its picture 472 x 471 in a
// one-pixel bevel) and the reading's line (22).
TEST_F(MainWindow, DesignedSizeGivesA472By471PictureAndCellsOf157) {
  Start(kInRoc113);
  EXPECT_EQ(form->size(), QSize(474, 558));
  const auto* panel2 = form->findChild<QLabel*>(QStringLiteral("Panel2"));
  EXPECT_EQ(panel2->geometry(), QRect(0, 22 + 41, 474, 473));
  EXPECT_EQ(p2->geometry(), QRect(1, 1, 472, 471));
  EXPECT_EQ(panel2->frameShadow(), QFrame::Raised);
  EXPECT_EQ(panel2->lineWidth(), 1);
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Palaces[5].CellSize, 157);
  EXPECT_EQ(Shown().size(), QSize(472, 471) * p2->devicePixelRatioF());
  EXPECT_EQ(p2->picture().image().size(), QSize(472, 471) * p2->devicePixelRatioF());
}

TEST_F(MainWindow, StartsOnTodaysRocYearSittingBingAndDrawsThatChart) {
  Start(kInRoc113);
  EXPECT_EQ(cb->currentText(), QStringLiteral("113"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("丙"));
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Sitting, "丙");
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::YearStar), "8 9 1 2 3 4 5 6 7");
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::MountainStar), "8 7 6 5 4 3 2 1 9");
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::FacingStar), "1 2 3 4 5 6 7 8 9");
  EXPECT_TRUE(Reports().empty());

  const QImage shown = Shown().scaled(472, 471);  // logical pixels on any screen
  for (const TPalace& p : form->chart()->Palaces) {
    SCOPED_TRACE(p.PalaceNo);
    const QPoint cell(p.X, p.Y);
    EXPECT_TRUE(AnyIn(shown, textboxes::kYearStar.translated(cell), IsRed)) << "year star";
    EXPECT_TRUE(AnyIn(shown, textboxes::kPeriodNumeral.translated(cell), IsBlue))
        << "period numeral";
  }
  EXPECT_TRUE(AllIn(shown, QRect(0, 0, 471, 1), IsBlack)) << "top frame";
  EXPECT_TRUE(AllIn(shown, QRect(471, 0, 1, 471), IsBlack)) << "right frame";
}

// Period 9 runs to 2043: a start in 2032 and later shows that year's chart, not an empty list.
// Beside the reading, the year's AD and its name in the sexagenary cycle: 2026 is 丙午, so
// 2024 is 甲辰, 2025 乙巳 and 2032 壬子; 1971 is 辛亥 and 2100 庚申. On 1 February 2026, before
// 立春 (4 February), the flying year is still 2025's.
struct EraCase {
  QDate today;
  const char* year;
  const char* era;
};

class MainWindowYears : public MainWindow, public testing::WithParamInterface<EraCase> {};

TEST_P(MainWindowYears, StartOnTodaysYearWithItsGregorianYearAndGanzhiBesideTheReading) {
  Start(GetParam().today);
  EXPECT_EQ(cb->currentText(), QString::fromUtf8(GetParam().year));
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Palaces[1].Year, cb->currentText().toInt());
  EXPECT_TRUE(Reports().empty());
  const auto* era = form->findChild<QLabel*>(QStringLiteral("era"));
  ASSERT_NE(era, nullptr);
  EXPECT_EQ(era->text(), QString::fromUtf8(GetParam().era));
  EXPECT_TRUE(era->isVisible());
  EXPECT_TRUE(form->rect().contains(QRect(era->mapTo(form.get(), QPoint(0, 0)), era->size())));
}

INSTANTIATE_TEST_SUITE_P(Years, MainWindowYears,
                         testing::Values(EraCase{QDate(2024, 6, 1), "113", "2024 甲辰"},
                                         EraCase{QDate(2026, 2, 1), "114", "2025 乙巳"},
                                         EraCase{QDate(2032, 6, 1), "121", "2032 壬子"},
                                         EraCase{QDate(1971, 12, 31), "60", "1971 辛亥"},
                                         EraCase{QDate(2100, 7, 1), "189", "2100 庚申"}));

TEST_F(MainWindow, PickingAnotherMountainRedrawsAtOnce) {
  Start(kInRoc113);
  const QImage before = Shown();
  ChooseNext(cm);
  EXPECT_EQ(cm->currentText(), QStringLiteral("午"));
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Sitting, "午");
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::MountainStar), "9 1 2 3 4 5 6 7 8");
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::FacingStar), "9 8 7 6 5 4 3 2 1");
  EXPECT_NE(Shown(), before);
}

TEST_F(MainWindow, PickingAnotherYearRedrawsAtOnce) {
  Start(kInRoc113);
  ChooseNext(cb);
  EXPECT_EQ(cb->currentText(), QStringLiteral("114"));
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Palaces[1].Year, 114);
}

TEST_F(MainWindow, WithNoYearToSelectThePictureIsWhiteAndTheReportComesOnce) {
  Start(kInRoc190);
  EXPECT_EQ(cb->currentIndex(), -1);
  EXPECT_EQ(cb->currentText(), QString());
  EXPECT_EQ(form->chart(), nullptr);
  EXPECT_TRUE(AllIn(Shown(), Shown().rect(), IsWhite));

  ASSERT_EQ(Reports().size(), 1u);
  QMessageBox* report = Reports().front();
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(report->text(), QStringLiteral("'' is not a valid integer value."));
  EXPECT_EQ(report->icon(), QMessageBox::Critical);
  EXPECT_EQ(report->windowTitle(), QCoreApplication::applicationName());
  EXPECT_EQ(report->standardButtons(), QMessageBox::Ok);

  // Every paint fails the same way; none of them reports again, not even after closing it.
  for (int i = 0; i < 3; ++i) {
    p2->repaint();
    Settle();
  }
  EXPECT_EQ(Reports(), std::vector<QMessageBox*>{report});
  QTest::mouseClick(report->button(QMessageBox::Ok), Qt::LeftButton);
  p2->repaint();
  Settle();
  EXPECT_EQ(Reports(), std::vector<QMessageBox*>{report});
  EXPECT_FALSE(report->isVisible());
}

TEST_F(MainWindow, PickingAYearAfterTheReportDrawsTheChart) {
  Start(kInRoc190);
  ASSERT_EQ(Reports().size(), 1u);
  QTest::mouseClick(Reports().front()->button(QMessageBox::Ok), Qt::LeftButton);
  Settle();
  ChooseNext(cb);
  EXPECT_EQ(cb->currentText(), QStringLiteral("60"));
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Palaces[5].PeriodStar, 6);
  EXPECT_TRUE(AnyIn(Shown(), Shown().rect(), IsRed));
}

// The year list cannot be emptied by a user; emptied from code, the next redraw clears the
// picture, reports the missing year and keeps the chart it had.
TEST_F(MainWindow, ARedrawWithNoYearKeepsTheChartItHad) {
  Start(kInRoc113);
  const TLoPan* before = form->chart();
  ASSERT_NE(before, nullptr);
  cb->setCurrentIndex(-1);
  p2->repaint();
  Settle();
  EXPECT_EQ(form->chart(), before);
  EXPECT_TRUE(AllIn(Shown(), Shown().rect(), IsWhite));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports().front()->text(), QStringLiteral("'' is not a valid integer value."));
}

// Every palace's trigram name and first month star: black ink on the white chart.
void ExpectBlackTexts(const QImage& shown) {
  for (const QPoint cell : textboxes::kCellCorners157) {
    SCOPED_TRACE(cell.x() * 1000 + cell.y());
    EXPECT_TRUE(AnyIn(shown, textboxes::kTrigram.translated(cell), IsBlack)) << "trigram";
    EXPECT_TRUE(AnyIn(shown, textboxes::kFirstMonth.translated(cell), IsBlack)) << "month 1";
  }
}

// On a dark desktop theme the chart is still a white sheet with black text, not the theme's
// light window text.
TEST_F(MainWindow, OnADarkThemeTheChartsTextIsBlack) {
  const DarkPalette dark;
  Start(kInRoc113);
  ExpectBlackTexts(Shown().scaled(472, 471));
}

// A theme changed while the program runs shows at once: the panels take the new theme's
// colour, and the chart stays black on white.
TEST_F(MainWindow, AThemeChangeWhileRunningLeavesNothingStale) {
  Start(kInRoc113);
  auto* panel1 = form->findChild<QFrame*>(QStringLiteral("Panel1"));
  ASSERT_NE(panel1, nullptr);
  const DarkPalette dark;
  Settle();
  // Left of the year's label, inside the bevel: the panel's own background.
  const QImage panel = panel1->grab().toImage();
  EXPECT_EQ(panel.pixelColor(QPoint(20, 20) * panel.devicePixelRatio()), DarkPalette::kButton);
  ExpectBlackTexts(Shown().scaled(472, 471));
}

TEST_F(MainWindow, OpensInTheCentreOfTheScreen) {
  Start(kInRoc113);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((form->geometry().center() - available.center()).manhattanLength(), 2);
}

// Whatever size the window takes, the picture is the image's size and shows one chart, a
// third of the smaller side to a cell, in the middle of the picture, with nothing left of an
// older, larger one.
TEST_F(MainWindow, AfterAResizeThePictureMatchesTheImageAndNoStaleChartRemains) {
  Start(kInRoc113);
  // The grid's square with its lines (a line is round(ratio) device pixels thick, which
  // reaches into the next logical pixel at a fractional ratio); the designed chart first.
  QRect previous(0, 0, 3 * 157 + 2, 3 * 157 + 2);
  // Each size moves the chart off some of the place where the one before stood (the pictures
  // 87 pixels lower than the window: the menu bar, the panels and the reading).
  for (const QSize size :
       {QSize(780, 582), QSize(460, 582), QSize(700, 402), QSize(474, 722), QSize(900, 922)}) {
    SCOPED_TRACE(size.width());
    form->resize(size);
    Settle();
    const QImage shown = Shown().scaled(p2->size());
    EXPECT_EQ(p2->picture().image().size(), p2->size() * p2->devicePixelRatioF());
    ASSERT_EQ(p2->size(), QSize(size.width() - 2, size.height() - 87));
    const int cell = std::min(p2->width(), p2->height()) / 3;
    const QPoint origin((p2->width() - 3 * cell) / 2, (p2->height() - 3 * cell) / 2);
    ASSERT_NE(form->chart(), nullptr);
    EXPECT_EQ(form->chart()->Palaces[4].CellSize, cell);
    EXPECT_EQ(QPoint(form->chart()->Palaces[4].X, form->chart()->Palaces[4].Y), origin);
    EXPECT_TRUE(AllIn(shown, QRect(origin + QPoint(cell + 1, 0), QSize(cell - 2, 1)), IsBlack))
        << "top frame";
    EXPECT_TRUE(AllIn(shown, QRect(0, 0, origin.x(), p2->height()), IsWhite)) << "left";
    // (A line is round(ratio) device pixels thick, which reaches into the next logical pixel
    // at a fractional ratio.)
    EXPECT_TRUE(
        AllIn(shown, QRect(origin.x() + 3 * cell + 2, 0, p2->width(), p2->height()), IsWhite))
        << "right of the chart";
    EXPECT_TRUE(
        AllIn(shown, QRect(0, origin.y() + 3 * cell + 2, p2->width(), p2->height()), IsWhite))
        << "below the chart";
    EXPECT_TRUE(AllIn(shown, QRect(0, 0, p2->width(), origin.y()), IsWhite)) << "above";
    // Where the chart before stood and this one does not: white, nothing of it left.
    const QRect current(origin, QSize(3 * cell + 2, 3 * cell + 2));
    const QRegion uncovered = (QRegion(previous) - QRegion(current)) & QRegion(p2->rect());
    EXPECT_FALSE(uncovered.isEmpty()) << "the check looks where the chart before stood";
    for (const QRect& area : uncovered) {
      EXPECT_TRUE(AllIn(shown, area, IsWhite))
          << "the chart before, at " << area.x() << "," << area.y();
    }
    previous = current;
  }
}

// The texts grow with the cells, a third of the picture's smaller side: 8 points at the
// designed 157-pixel cell and below it, 8 x 200 / 157 = 10.2, so 10 points, in 200-pixel
// cells, and 8 x 360 / 157 = 18.3, so 18 points, on a full-HD picture.
struct TextSizeCase {
  QSize picture;
  int cell;
  int points;
};

void PrintTo(const TextSizeCase& c, std::ostream* os) {
  *os << c.picture.width() << "x" << c.picture.height();
}

void PrintTo(const EraCase& c, std::ostream* os) { *os << c.year; }

class MainWindowTextSize : public MainWindow, public testing::WithParamInterface<TextSizeCase> {};

TEST_P(MainWindowTextSize, GrowsWithTheCells) {
  Start(kInRoc113);
  form->resize(GetParam().picture + QSize(2, 87));  // the menu bar and panels around the image
  Settle();
  ASSERT_EQ(p2->size(), GetParam().picture);
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Palaces[5].CellSize, GetParam().cell);
  EXPECT_EQ(p2->picture().surface().FontSize(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowTextSize,
                         testing::Values(TextSizeCase{QSize(472, 471), 157, 8},
                                         TextSizeCase{QSize(448, 300), 100, 8},
                                         TextSizeCase{QSize(600, 600), 200, 10},
                                         TextSizeCase{QSize(940, 942), 313, 15},
                                         TextSizeCase{QSize(1920, 1080), 360, 18}),
                         [](const auto& info) {
                           return std::to_string(info.param.picture.width()) + "x" +
                                  std::to_string(info.param.picture.height());
                         });

// Shrunk as far as it goes, the window keeps the top panel's lists whole and cells of 100
// pixels, where the chart's texts still stand apart.
TEST_F(MainWindow, TheSmallestWindowKeepsTheListsWholeAndTheChartLegible) {
  Start(kInRoc113);
  form->resize(10, 10);
  Settle();
  const auto* panel1 = form->findChild<QFrame*>(QStringLiteral("Panel1"));
  ASSERT_NE(panel1, nullptr);
  EXPECT_GT(form->width(), 10);
  EXPECT_TRUE(panel1->contentsRect().contains(cm->geometry())) << "the mountain list is whole";
  EXPECT_TRUE(panel1->contentsRect().contains(cb->geometry()));
  const auto* bearing = form->findChild<QLineEdit*>(QStringLiteral("bearing"));
  ASSERT_NE(bearing, nullptr);
  EXPECT_TRUE(panel1->contentsRect().contains(bearing->geometry())) << "the bearing is whole";
  // The chart is whole inside its panel's bevel, and the panel and the reading in the window.
  const auto* panel2 = form->findChild<QLabel*>(QStringLiteral("Panel2"));
  const auto* line = form->findChild<QFrame*>(QStringLiteral("readingLine"));
  ASSERT_TRUE(panel2 && line);
  EXPECT_TRUE(panel2->contentsRect().contains(p2->geometry()));
  EXPECT_TRUE(form->rect().contains(panel2->geometry()));
  EXPECT_TRUE(form->rect().contains(line->geometry()));
  EXPECT_EQ(form->minimumSize(), QSize(450, 22 + 41 + 302 + 22));
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_GE(form->chart()->Palaces[5].CellSize, 100);
  EXPECT_EQ(form->chart()->Palaces[5].CellSize, std::min(p2->width(), p2->height()) / 3);
}

// Whatever size is asked for, the window stays within all the screens together, and its
// picture within the screen it is on.
TEST_F(MainWindow, NeverGrowsBeyondTheScreens) {
  Start(kInRoc113);
  const QScreen* screen = form->screen();
  form->resize(32000, 32000);
  Settle();
  EXPECT_LE(form->width(), screen->virtualSize().width());
  EXPECT_LE(form->height(), screen->virtualSize().height());
  const QSize picture = p2->picture().image().deviceIndependentSize().toSize();
  EXPECT_LE(picture.width(), screen->size().width());
  EXPECT_LE(picture.height(), screen->size().height());
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Palaces[5].CellSize, std::min(picture.width(), picture.height()) / 3);
}

// A screen plugged in, taken away or resized while the program runs: the largest size follows
// all the screens as they are now, not as they were at the start.
TEST_F(MainWindow, TheLargestSizeFollowsTheScreensWhenTheyChange) {
  Start(kInRoc113);
  QScreen* screen = form->screen();
  const QSize all = screen->virtualSize();
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"added", [&] { emit qGuiApp->screenAdded(screen); }},
      {"removed", [&] { emit qGuiApp->screenRemoved(screen); }},
      {"resized", [&] { emit screen->virtualGeometryChanged(screen->virtualGeometry()); }}};
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    form->setMaximumSize(all / 2);  // as if the screens had been smaller until now
    change();
    EXPECT_EQ(form->maximumSize(), all);
  }
}

TEST_F(MainWindow, ListsDropDownAsScrollingListsOfAFewRows) {
  Start(kInRoc113);
  for (QComboBox* list : {cb, cm}) {
    list->showPopup();
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const int row = list->view()->sizeHintForRow(0);
    EXPECT_LE(popup->height(), 16 * row + 2 * row) << "about 15 rows";
    EXPECT_LT(popup->height(), form->screen()->availableGeometry().height() / 2);
    list->hidePopup();
    Settle();
  }
  EXPECT_TRUE(cb->view()->verticalScrollBar()->maximum() > 0) << "the years scroll";
}

TEST_F(MainWindow, ShowsTheProgramsIcon) {
  Start(kInRoc113);
  const QPixmap icon = form->windowIcon().pixmap(32, 32);
  ASSERT_FALSE(icon.isNull());
  EXPECT_FALSE(AllIn(icon.toImage(), icon.rect(), [](QColor c) { return c.alpha() == 0; }));
}

// Screen readers: each label names its list and hands it the focus, and the chart has a name.
TEST_F(MainWindow, ListsAndChartHaveAccessibleNames) {
  Start(kInRoc113);
  const auto* label1 = form->findChild<QLabel*>(QStringLiteral("Label1"));
  const auto* label2 = form->findChild<QLabel*>(QStringLiteral("Label2"));
  EXPECT_EQ(label1->buddy(), cb);
  EXPECT_EQ(label2->buddy(), cm);
  EXPECT_EQ(cb->accessibleName(), QStringLiteral("年份"));
  EXPECT_EQ(cm->accessibleName(), QStringLiteral("坐山"));
  EXPECT_FALSE(p2->accessibleName().isEmpty());
}

// On any screen the picture has the image's device pixels, and the frame lines are all the
// same whole number of them thick: down a column clear of texts, the top sides of the three
// rows of palaces.
TEST_F(MainWindow, ThePictureHasTheScreensPixelsAndEvenLines) {
  Start(kInRoc113);
  const qreal ratio = p2->devicePixelRatioF();
  const QImage& picture = p2->picture().image();
  ASSERT_EQ(picture.size(), QSize(472, 471) * ratio);
  const int x = static_cast<int>(78 * ratio);
  std::vector<int> runs;
  int run = 0;
  for (int y = 0; y < picture.height(); ++y) {
    if (IsBlack(picture.pixelColor(x, y))) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  const int width = std::max(1, static_cast<int>(std::lround(ratio)));
  EXPECT_EQ(runs, std::vector<int>(3, width));
  // Across a row clear of texts, the right sides of the three columns of palaces, the last at
  // the picture's right edge.
  const int y = static_cast<int>(82 * ratio);
  runs.clear();
  run = 0;
  for (int x = 0; x < picture.width(); ++x) {
    if (IsBlack(picture.pixelColor(x, y))) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (run > 0) runs.push_back(run);
  EXPECT_EQ(runs, std::vector<int>(3, width));
}

}  // namespace
