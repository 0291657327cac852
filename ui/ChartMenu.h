#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "ChartOptions.h"

// The chart's context menu: copy, save and print the chart, and how it is cast: the natal
// period (following the year, or one of the nine) and the replacement chart (替卦). Its
// actions carry the standard shortcuts and work from the window without opening the menu.
// The choices last for the run and are not stored.
class ChartMenu final : public QMenu {
  Q_OBJECT

 public:
  // window: where the shortcuts act.
  explicit ChartMenu(QWidget* window);

  loshu::ChartOptions options() const;
  // Shows the options of a chart chosen elsewhere (a case opened), without optionsChanged.
  void setOptions(loshu::ChartOptions options);
  // Print, which the window's 檔案 menu offers too: one action, so one Ctrl+P.
  QAction& printAction() noexcept { return print_; }
  // Copy, save and print need a chart to act on.
  void setChartActionsEnabled(bool enabled);

 signals:
  void copyRequested();
  void saveRequested();
  void printRequested();
  void optionsChanged();

 private:
  QAction copy_;
  QAction save_;
  QAction print_;
  QMenu periodMenu_;
  QActionGroup periodGroup_;
  std::array<QAction, 10> periods_;  // 0: follow the year; 1 to 9: that period
  QAction replacement_;
};
