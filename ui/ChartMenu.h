#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "ChartOptions.h"

// The chart's context menu: copy, save and print the chart, and how it is cast: the natal
// period (following the year, one of the nine, or from a building's date) and the replacement
// chart (替卦); and whether it marks the current month's star (標示本月) and the year's
// afflictions (標示流年煞). Its actions carry the
// standard shortcuts and work from the window without opening the menu. The choices last for
// the run and are not stored.
class ChartMenu final : public QMenu {
  Q_OBJECT

 public:
  // window: where the shortcuts act.
  explicit ChartMenu(QWidget* window);

  // Shows how the chart is cast and drawn, as chosen anywhere: the period ticked (0 follows
  // the year), 替卦, 標示流年煞, and 標示本月, which applies only to the chart of the current
  // flying year and is enabled only there. Showing emits nothing.
  void showOptions(loshu::ChartOptions options, bool marksMonth, bool monthMarkEnabled);
  // Print, which the window's 檔案 menu offers too: one action, so one Ctrl+P.
  QAction& printAction() noexcept { return print_; }
  // Copy, save and print need a chart to act on.
  void setChartActionsEnabled(bool enabled);

 signals:
  void copyRequested();
  void saveRequested();
  void printRequested();
  // The user's choices: a period from the 元運 submenu (0 follows the year), 替卦 and
  // 標示本月 switched.
  void periodChosen(int period);
  void replacementChosen(bool on);
  void monthMarkChosen(bool on);
  void afflictionMarkChosen(bool on);
  // 依日期… : the building's date is asked for.
  void builtDateRequested();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  QAction copy_;
  QAction save_;
  QAction print_;
  QMenu periodMenu_;
  QActionGroup periodGroup_;
  std::array<QAction, 10> periods_;  // 0: follow the year; 1 to 9: that period
  QAction periodByDate_;
  QAction replacement_;
  QAction markMonth_;
  QAction markAfflictions_;
};
