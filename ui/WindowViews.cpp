#include "WindowViews.h"

#include "PlanFile.h"

WindowViews::WindowViews(WindowModel& model, QBoxLayout& column, QWidget& chartPanel,
                         QWidget& window)
    : model_(model), column_(column), chartPanel_(chartPanel), window_(window) {}

void WindowViews::showPlan() {
  if (!plan_) {
    plan_ = std::make_unique<PlanPane>(model_, &window_);
    plan_->hide();
    // In the chart's place, stretching as it does.
    column_.insertWidget(column_.indexOf(&chartPanel_) + 1, plan_.get(), 1);
  }
  if (showsPlan()) return;
  chartPanel_.hide();
  plan_->show();
  emit switched(true);
}

void WindowViews::showChart() {
  if (!showsPlan()) return;
  plan_->hide();
  chartPanel_.show();
  emit switched(false);
}

bool WindowViews::addPlanFile(const QString& path) {
  if (!::addPlanFile(model_, path, &window_)) return false;
  showPlan();
  return true;
}
