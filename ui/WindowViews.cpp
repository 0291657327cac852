#include "WindowViews.h"

#include "PlanFile.h"

WindowViews::WindowViews(WindowModel& model, QBoxLayout& column, QWidget& chartPanel,
                         QWidget& window)
    : model_(model), column_(column), chartPanel_(chartPanel), window_(window) {
  connect(&model_, &WindowModel::viewChanged, this, &WindowViews::follow);
}

void WindowViews::follow() {
  const bool plan = showsPlan();
  if (plan && !plan_) {
    plan_ = std::make_unique<PlanPane>(model_, &window_);
    plan_->hide();
    // In the chart's place, stretching as it does.
    column_.insertWidget(column_.indexOf(&chartPanel_) + 1, plan_.get(), 1);
  }
  if (!plan_) return;
  // The other hidden first, so the two never stand together and stretch the window.
  QWidget& shown = plan ? static_cast<QWidget&>(*plan_) : chartPanel_;
  QWidget& hidden = plan ? chartPanel_ : static_cast<QWidget&>(*plan_);
  hidden.hide();
  shown.show();
}

bool WindowViews::addPlanFile(const QString& path) {
  if (!::addPlanFile(model_, path, &window_)) return false;
  showPlan();
  return true;
}
