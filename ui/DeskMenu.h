#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "WindowModel.h"

// 工具: the practitioner's own rules and name. 兼 starts 4.5° or 3° off the centre line, and
// 同陰陽 calls for 替卦 or not: the open case's school, or with none the program's, which the
// settings keep and new cases take. 空亡兩盤… shows, on a bearing in the void, the charts of the
// mountains on both sides of it. 報告抬頭… sets the letterhead every report carries.
class DeskMenu final : public QMenu {
  Q_OBJECT

 public:
  DeskMenu(WindowModel& model, QWidget* parent);

  QAction& narrowLeanAction() noexcept { return narrowLean_; }
  QAction& wideLeanAction() noexcept { return wideLean_; }
  QAction& samePolarityAction() noexcept { return samePolarity_; }
  QAction& voidChartsAction() noexcept { return voidCharts_; }
  QAction& letterheadAction() noexcept { return letterhead_; }

 private:
  void showModel();
  void chooseSchool();
  void showVoidCharts();
  void editLetterhead();

  WindowModel& model_;
  QActionGroup leans_;
  QAction wideLean_;
  QAction narrowLean_;
  QAction samePolarity_;
  QAction voidCharts_;
  QAction letterhead_;
};
