#pragma once

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <optional>

#include <QShortcut>
#include <QTimeZone>

#include "BearingField.h"
#include "BuiltDateDialog.h"
#include "CaseMenuBar.h"
#include "CastChart.h"
#include "ChartChoice.h"
#include "ChartImage.h"
#include "ChartMenu.h"
#include "ElidedLabel.h"
#include "ListPopupStyle.h"
#include "LoPan.h"

// The program's one window: a year list, a sitting-mountain list and a field for the facing
// bearing above the chart. A choice in a list, the field or the chart's menu changes the
// window's chart at once (choiceChanged):
// its reading, its words for screen readers, and what copy, save and print act on. Every
// paint of the chart redraws it from scratch (b1Click).
class QPrinter;
class QScreen;

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // now: the moment the window opens at, whose flying year (turning at 立春) is preselected
  // and whose solar month the reading names; zone: the user's time zone, for local dates.
  explicit TForm1(QDateTime now = QDateTime::currentDateTime(),
                  QTimeZone zone = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);
  ~TForm1() override;

  // The redraw: clears the picture to white and draws the chart chosen, fitted to the picture.
  // With no year selected it reports that once and keeps the chart it had.
  void b1Click();

  // The chart of the latest redraw that drew one, as it was laid out; null before the first.
  const TLoPan* chart() const noexcept { return LoPan ? &*LoPan : nullptr; }
  // The chart chosen in the lists and the menu, cast; null while no year is selected.
  const TLoPan* chosenChart() const noexcept { return cast_ ? &cast_->chart() : nullptr; }
  // That choice, with where it came from (a bearing, the moment, a building's date).
  const std::optional<loshu::ChartChoice>& choice() const noexcept { return choice_; }

  // The facing bearing in degrees, as if typed into its field (nullopt empties the field and
  // keeps the mountain).
  void chooseFacingBearing(std::optional<double> degrees);
  // The natal period of a building built or moved into on `date` (its local midnight in the
  // window's zone), which the 元運 submenu then ticks; false, changing nothing, for a date the
  // calendar does not answer for (1900 to 2100). A period picked from the submenu replaces it.
  bool chooseBuilt(QDate date);

  // The chart chosen, as the window's context menu copies, saves and prints it: the chart's
  // square as the screen shows it, at its device pixels, with its text beside it on the
  // clipboard; a file in the format named (png: the same picture; svg or pdf: laid out at
  // the chart's square), written as SafeFile writes; one page on `printer`, fitted as vectors.
  // Saving and printing return why they could not (a file then as it was), or an empty text.
  void copyChart();
  QString saveChart(const QString& path, const QString& format);
  QString printChart(QPrinter& printer);

  // The tooltip of the chart at a point of its image: the palace there with the timeliness of
  // its two stars, its labels and whether it is a city gate ("巽宮：山星6死，向星3死；山星反吟；
  // 正城門（巽山）不可用。"); empty outside the chart or with no chart chosen.
  QString palaceToolTip(QPoint pos) const;
  // What the reading's tooltip adds at the moment `now`: when the chart's year is the flying
  // year of now, the stars of the day and the hour in `zone` ("今日 癸亥 日星1 陰遁；巳時 丁巳
  // 時星7 陰遁"); else empty.
  QString readingNote(const QDateTime& now, const QTimeZone& zone) const;

  // The menu bar and the case it works on (opening one: caseMenus().openCase(path)).
  CaseMenuBar& caseMenus() noexcept { return caseMenus_; }
  // Shows a chart chosen elsewhere (a case): its year, sitting and options in the lists and
  // the menu, then the chart as for any choice.
  void showChoice(const loshu::ChartChoice& choice);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A case with unsaved changes is asked about before the window closes; a case file dropped
  // on the window opens.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void FormCreate(const QDateTime& now);
  // Reads the lists, the bearing and the menu into the chart chosen, and shows its reading.
  void choiceChanged();
  // Refreshes the choice when the month the chart shows ends, if it shows one.
  void waitForMonthEnd(std::optional<loshu::UtcSeconds> end);
  // A mountain picked in the list, by hand or from code, leaves the bearing behind.
  void sittingPicked();
  // A bearing typed: its mountain in the list, 替卦 in the menu as it calls for.
  void bearingEdited();
  void askBuiltDate();
  // The moment now: the one the window opened at, and the time since.
  loshu::UtcSeconds now() const;
  void fitMaximumToScreens();
  void watchScreen(QScreen* screen);
  void reportBadYear(const QString& yearText);
  void showReading(const QString& reading, const QString& description);
  void openChartMenu(QPoint globalPos);
  void askAndSave();
  void askAndPrint();
  // The picture's size: the image's, but never larger than the screen, which is all of it
  // that can ever be seen.
  QSize pictureSize() const;
  QImage shownChart();
  QSize chartSize() const;

  ListPopupStyle listPopupStyle_;  // the lists' style, so it goes before them
  QFrame Panel1;
  QLabel Label1;
  QComboBox cb;  // ROC years 60 to 189
  QLabel Label2;
  QComboBox cm;  // the 24 mountains
  QLabel bearingLabel_;
  BearingField bearing_;  // the facing in degrees, empty unless one is typed
  // A line under the chart, like a status bar, that has room for the whole reading at the
  // designed size: the period in use and the chart's patterns, and the year's AD and 干支.
  QFrame readingLine_;
  ElidedLabel Label3;
  QLabel era_;
  QLabel month_;  // the current solar month and its dates, on the current flying year's chart
  QLabel Panel2;
  ChartImage p2;
  // The top panel, the chart's panel and the reading's line, and the image filling the chart's
  // panel inside its bevel.
  QVBoxLayout column_{this};
  QVBoxLayout inside_{&Panel2};
  QHBoxLayout readingRow_{&readingLine_};
  ChartMenu chartMenu_{this};
  CaseMenuBar caseMenus_{this, chartMenu_.printAction()};
  QShortcut menuKey_{QKeySequence(Qt::Key_Menu), this};
  QShortcut shiftF10_{QKeySequence(Qt::SHIFT | Qt::Key_F10), this};
  // The chart chosen, and cast for its reading; none while no year is selected.
  std::optional<loshu::ChartChoice> choice_;
  std::optional<loshu::CastChart> cast_;
  std::optional<TLoPan> LoPan;  // as laid out on p2's picture
  // Like the other children a member of the window, made the first time it is needed.
  std::optional<QMessageBox> yearReport_;
  std::optional<BuiltDateDialog> builtDialog_;
  QTimeZone zone_;
  QDateTime opened_;  // when the window opened, and the time since
  QElapsedTimer sinceOpened_;
  // Ends the solar month shown on the chart at its next 節, so the month's stars, its mark and
  // its dates follow the clock while the window stays open.
  QTimer monthEnds_;
  std::optional<loshu::UtcSeconds> built_;  // the building's date, when it gave the period
  bool yearReported_ = false;  // until a year is picked, the missing year is reported once
};
