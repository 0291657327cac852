#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>
#include <QUndoStack>
#include <optional>
#include <string>

#include "CaseDocument.h"
#include "CastChart.h"
#include "ChartChoice.h"
#include "ChoiceInputs.h"
#include "Clock.h"
#include "RocYear.h"

// The window's state, without widgets: the year looked at, the building (its sitting or facing
// bearing, its period or date, 替卦 by hand), whether the month and the year's afflictions are
// marked, the open case, the
// one clock, and the chart all that chooses, cast once. The widgets show it and hand their
// edits to it; every edit that changes something emits changed() once, after which the chart,
// the case and everything else here are current. The open case follows the building as it is
// edited, so what the window shows is what a save writes.
class WindowModel final : public QObject {
  Q_OBJECT

 public:
  // The ROC years the window offers, AD 1971 to 2100.
  static constexpr int kFirstYear = 60;
  static constexpr int kLastYear = loshu::kLastRocYear;

  explicit WindowModel(Clock& clock, QObject* parent = nullptr);

  Clock& clock() const noexcept { return clock_; }
  // The year looked at; none when the flying year of now is not among those offered and no
  // other was chosen.
  std::optional<int> year() const noexcept { return year_; }
  const loshu::BuildingInputs& building() const noexcept { return building_; }
  bool marksMonth() const noexcept { return marksMonth_; }
  // Which way the chart is turned: the open case's, kept with it.
  loshu::Orientation orientation() const noexcept { return orientation_; }
  bool marksAfflictions() const noexcept { return marksAfflictions_; }
  // The chart chosen and cast; none while no year is looked at.
  const std::optional<loshu::ChartChoice>& choice() const noexcept { return choice_; }
  const std::optional<loshu::CastChart>& cast() const noexcept { return cast_; }
  const TLoPan* chart() const noexcept { return cast_ ? &cast_->chart() : nullptr; }
  // The solar month of the moment the chart looks at (now, on now's flying year); none else.
  const std::optional<loshu::SolarMonth>& lookedAtMonth() const noexcept { return lookedAtMonth_; }
  const CaseDocument& document() const noexcept { return document_; }
  // A new case of the building shown; the open case, or with none that new one.
  ClientCase newCase() const;
  ClientCase caseOrNew() const;

  // The user's edits. A year that is the flying year of now follows the clock, on past 立春.
  void chooseYear(std::optional<int> rocYear);
  // A mountain by hand: no bearing any more; 替卦 that the bearing called for stays, by hand.
  void chooseSitting(const std::string& name);
  // The facing bearing measured: its mountain and 替卦 as it calls for them. nullopt drops the
  // bearing and keeps the mountain it gave.
  void chooseFacingBearing(std::optional<double> degrees);
  // The natal period (0 follows the year), over a building's date.
  void choosePeriod(int period);
  // The building's date, at its local midnight: its natal period, as a case's date gives it.
  // False, changing nothing, for a date outside the calendar's years (see builtInstant).
  bool chooseBuilt(QDate date);
  void chooseReplacement(bool on);
  void markMonth(bool on);
  // Turns the chart; the open case records it, undoably.
  void chooseOrientation(loshu::Orientation orientation);
  // 標示流年煞: the year's afflictions named in their palaces, on any year's chart.
  void markAfflictions(bool on);

  // The cases. A case opens on the flying year of now, read from `path` as `version` (by
  // default the file as it is now); editing it, or reloading it from its file changed on disk,
  // keeps the year looked at.
  void openCase(const ClientCase& clientCase, const QString& path,
                std::optional<DiskVersion> version = std::nullopt);
  void reloadCase(const ClientCase& clientCase, const QString& path,
                  std::optional<DiskVersion> version = std::nullopt);
  void startCase(const ClientCase& clientCase);
  void editCase(const ClientCase& edited);
  QString saveCaseAs(const QString& path);
  // Every change to the open case, from the window or its dialog, to undo and redo; clean where
  // the case was opened or saved, so undoing back to there leaves it unmodified.
  QUndoStack& undoStack() noexcept { return undo_; }
  // The words shown for the name of a change on the undo stack, which keeps it untranslated.
  static QString changeName(const QString& name);
  // The building's date shown in the window's zone: the case's, else none.
  std::optional<QDate> builtDate() const;

  // The school's rules a bearing is read by: the open case's, else the program's.
  loshu::School school() const;
  // Reads the bearing by `school` from now on: the open case's school, undoably, or with no case
  // open the program's (which new cases take).
  void chooseSchool(const loshu::School& school);
  // The zone of the case's dates: the open case's own, else the clock's.
  QTimeZone caseZone() const;

  // What the window shows in the chart's place: the chart, or the open case's floor plan with
  // the chart laid over it.
  enum class View { Chart, Plan };
  View view() const noexcept { return view_; }
  // Emits viewChanged() when it is another view; the chart and the case stay as they are.
  void showView(View view);

 signals:
  void changed();
  void viewChanged();

 private:
  void editBuilding(const loshu::BuildingInputs& building);
  // An undoable change of the open case; nothing when it changes nothing.
  void changeCase(const ClientCase& changed);
  // Shows a case as the open one, its building the window's.
  void showCase(const ClientCase& shown);
  void update();
  void waitForMonthEnd(loshu::UtcSeconds now, std::optional<loshu::UtcSeconds> monthEnd);
  std::optional<int> offered(int rocYear) const noexcept;

  Clock& clock_;
  std::optional<int> year_;
  bool followsClock_ = true;
  loshu::BuildingInputs building_;
  loshu::School school_;  // the program's, for a chart without a case
  bool marksMonth_ = false;
  loshu::Orientation orientation_ = loshu::Orientation::SouthUp;
  bool marksAfflictions_ = false;
  View view_ = View::Chart;
  CaseDocument document_;
  QUndoStack undo_;
  std::optional<loshu::ChartChoice> choice_;
  std::optional<loshu::CastChart> cast_;
  std::optional<loshu::SolarMonth> lookedAtMonth_;
  // Ends the month of now at its next 節, so the month's name, mark and year follow the clock
  // while the window stays open.
  QTimer monthEnds_;
};
