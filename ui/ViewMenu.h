#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "PlanPane.h"
#include "WindowModel.h"

// 檢視: how the chart is shown. 方位 turns it, south, north, the facing or the sitting at the
// top; the window's model holds the choice and the open case keeps it. 平面圖 shows the case's
// floor plan with the chart laid over it, in a window of its own beside the chart's. 語言
// (LanguageMenu) follows, added by the window.
class ViewMenu final : public QMenu {
  Q_OBJECT

 public:
  ViewMenu(WindowModel& model, QWidget* parent);

  // The action that turns the chart to `orientation`.
  QAction& orientationAction(loshu::Orientation orientation) noexcept;
  // The plan view, made when first shown; null before.
  PlanPane* planPane() const noexcept { return planPane_; }
  void showPlan();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void showModel();

  WindowModel& model_;
  QMenu orientationMenu_;
  QActionGroup orientations_;
  std::array<QAction*, loshu::kOrientations.size()> actions_{};  // owned by the group's menu
  PlanPane* planPane_ = nullptr;  // a window owned by the menu's window
};
