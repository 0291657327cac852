#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "WindowModel.h"

// 檢視: how the chart is shown. 方位 turns it, south, north, the facing or the sitting at the
// top; the window's model holds the choice and the open case keeps it. 語言 (LanguageMenu)
// follows, added by the window.
class ViewMenu final : public QMenu {
  Q_OBJECT

 public:
  ViewMenu(WindowModel& model, QWidget* parent);

  // The action that turns the chart to `orientation`.
  QAction& orientationAction(loshu::Orientation orientation) noexcept;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void showModel();

  WindowModel& model_;
  QMenu orientationMenu_;
  QActionGroup orientations_;
  std::array<QAction*, loshu::kOrientations.size()> actions_{};  // owned by the group's menu
};
