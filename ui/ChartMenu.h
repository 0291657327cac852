#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "ChartOptions.h"

// The chart's context menu: copy, save and print the chart, and how it is cast: the natal
// period (following the year, one of the nine, or from a building's date) and the replacement
// chart (替卦); and whether it marks the current month's star (標示本月). Its actions carry the
// standard shortcuts and work from the window without opening the menu. The choices last for
// the run and are not stored.
class ChartMenu final : public QMenu {
  Q_OBJECT

 public:
  // window: where the shortcuts act.
  explicit ChartMenu(QWidget* window);

  // The period ticked and 替卦; the marked month is the window's to fill.
  loshu::ChartOptions options() const;
  // Shows the options of a chart chosen elsewhere (a case opened), without optionsChanged.
  void setOptions(loshu::ChartOptions options);
  // Print, which the window's 檔案 menu offers too: one action, so one Ctrl+P.
  QAction& printAction() noexcept { return print_; }
  // Copy, save and print need a chart to act on.
  void setChartActionsEnabled(bool enabled);

  // Whether 標示本月 is ticked; it applies only to the chart of the current flying year, and is
  // enabled only there.
  bool marksMonth() const { return markMonth_.isChecked(); }
  void setMonthMarkEnabled(bool enabled) { markMonth_.setEnabled(enabled); }
  // Tick a period (0 follows the year) or 替卦 chosen elsewhere, by a building's date or a
  // bearing, without optionsChanged.
  void showPeriod(int period);
  void showReplacement(bool on);

 signals:
  void copyRequested();
  void saveRequested();
  void printRequested();
  // A period picked from the 元運 submenu by hand, just before its optionsChanged.
  void periodChosen();
  // 依日期… : the building's date is asked for.
  void builtDateRequested();
  void optionsChanged();

 private:
  QAction copy_;
  QAction save_;
  QAction print_;
  QMenu periodMenu_;
  QActionGroup periodGroup_;
  std::array<QAction, 10> periods_;  // 0: follow the year; 1 to 9: that period
  QAction periodByDate_;
  QAction replacement_;
  QAction markMonth_;
};
