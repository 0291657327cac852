#pragma once

#include <QBoxLayout>
#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>

#include "PlanPane.h"
#include "WindowModel.h"

// What the window shows between its top panel and its reading, as the model's view says: the
// chart or the open case's floor plan with the chart laid over it (PlanPane), in the chart's
// place, so that the rest of the window stays as it is. The plan's pane is made the first time
// it is shown; the chart's panel is only hidden meanwhile, and comes back as it was.
class WindowViews final : public QObject {
  Q_OBJECT

 public:
  // `chartPanel` stands in `column`, in `window`.
  WindowViews(WindowModel& model, QBoxLayout& column, QWidget& chartPanel, QWidget& window);

  bool showsPlan() const noexcept { return model_.view() == WindowModel::View::Plan; }
  // Null until the plan is first shown.
  PlanPane* planPane() const noexcept { return plan_.get(); }

  // The model's view switched.
  void showPlan() { model_.showView(WindowModel::View::Plan); }
  void showChart() { model_.showView(WindowModel::View::Chart); }
  // Lays the plan file in `path` under the case as the plan view's button does, and shows it;
  // a file that is no plan changes nothing and says why.
  bool addPlanFile(const QString& path);

 private:
  void follow();

  WindowModel& model_;
  QBoxLayout& column_;
  QWidget& chartPanel_;
  QWidget& window_;
  // A child of the window, deleted with these views, before the window's layout.
  std::unique_ptr<PlanPane> plan_;
};
