#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "WindowModel.h"
#include "WindowViews.h"

// 檢視: how the chart is shown. 方位 turns it, south, north, the facing or the sitting at the
// top; the window's model holds the choice and the open case keeps it. 飛星盤 and 平面圖 switch
// the window between the chart and the case's floor plan with the chart laid over it
// (WindowViews). 語言 (LanguageMenu) follows, added by the window.
class ViewMenu final : public QMenu {
  Q_OBJECT

 public:
  ViewMenu(WindowModel& model, WindowViews& views, QWidget* parent);

  // The action that turns the chart to `orientation`.
  QAction& orientationAction(loshu::Orientation orientation) noexcept;
  // The plan view, made when first shown; null before.
  PlanPane* planPane() const noexcept { return views_.planPane(); }
  void showPlan() { views_.showPlan(); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void showModel();

  WindowModel& model_;
  WindowViews& views_;
  QMenu orientationMenu_;
  QActionGroup orientations_;
  std::array<QAction*, loshu::kOrientations.size()> actions_{};  // owned by the group's menu
  QActionGroup viewChoices_;
  QAction* chartView_ = nullptr;  // owned by the group
  QAction* planView_ = nullptr;
};
