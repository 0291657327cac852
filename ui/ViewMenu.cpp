/*
 * Builds the view menu. A submenu holds one checkable action per kOrientations entry in an
 * exclusive group, and checkable chart and plan actions form a second group wired to WindowViews.
 * Each orientation action's data is its index in kOrientations; the group's handler turns that
 * index back into the orientation for the model. After each model change, showModel checks the
 * model's orientation, and viewChanged checks the view shown.
 */
#include "ViewMenu.h"

#include <QEvent>
#include <cstddef>

namespace {

// The menu's words for each orientation, in the order of loshu::kOrientations.
QString wordsFor(loshu::Orientation orientation) {
  switch (orientation) {
    case loshu::Orientation::SouthUp:
      return ViewMenu::tr("南方在上");
    case loshu::Orientation::NorthUp:
      return ViewMenu::tr("北方在上");
    case loshu::Orientation::FacingUp:
      return ViewMenu::tr("向首在上");
    case loshu::Orientation::SittingUp:
      return ViewMenu::tr("坐山在上");
  }
  // A value the switch does not list gets no words.
  return {};
}

}  // namespace

ViewMenu::ViewMenu(WindowModel& model, WindowViews& views, QWidget* parent)
    : QMenu(parent),
      model_(model),
      views_(views),
      orientationMenu_(this),
      orientations_(this),
      viewChoices_(this) {
  setObjectName(QStringLiteral("viewMenu"));
  orientationMenu_.setObjectName(QStringLiteral("orientationMenu"));
  for (std::size_t i = 0; i < loshu::kOrientations.size(); ++i) {
    const loshu::OrientationName& entry = loshu::kOrientations[i];
    QAction* action = orientationMenu_.addAction(QString());
    action->setObjectName(
        QStringLiteral("orientation-") +
        QLatin1String(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    action->setCheckable(true);
    action->setData(static_cast<int>(i));
    // A QActionGroup is exclusive by default, so checking one orientation unchecks the others.
    orientations_.addAction(action);
    actions_[i] = action;
  }
  addMenu(&orientationMenu_);
  chartView_ = addAction(QString(), &views_, &WindowViews::showChart);
  chartView_->setObjectName(QStringLiteral("showChart"));
  planView_ = addAction(QString(), &views_, &WindowViews::showPlan);
  planView_->setObjectName(QStringLiteral("showPlan"));
  for (QAction* view : {chartView_, planView_}) {
    view->setCheckable(true);
    viewChoices_.addAction(view);
  }
  // The chart view is checked at the start; the viewChanged handler keeps the check right
  // afterwards.
  chartView_->setChecked(true);
  connect(&model_, &WindowModel::viewChanged, this, [this] {
    (model_.view() == WindowModel::View::Plan ? planView_ : chartView_)->setChecked(true);
  });
  connect(&orientations_, &QActionGroup::triggered, this, [this](QAction* action) {
    model_.chooseOrientation(
        loshu::kOrientations[static_cast<std::size_t>(action->data().toInt())].orientation);
  });
  connect(&model_, &WindowModel::changed, this, &ViewMenu::showModel);
  retranslate();
  showModel();
}

// The menu's words in the language the window speaks.
void ViewMenu::retranslate() {
  setTitle(tr("檢視"));
  orientationMenu_.setTitle(tr("方位"));
  chartView_->setText(tr("飛星盤"));
  planView_->setText(tr("平面圖"));
  for (std::size_t i = 0; i < loshu::kOrientations.size(); ++i) {
    actions_[i]->setText(wordsFor(loshu::kOrientations[i].orientation));
  }
}

void ViewMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMenu::changeEvent(event);
}

QAction& ViewMenu::orientationAction(loshu::Orientation orientation) noexcept {
  for (std::size_t i = 0; i < loshu::kOrientations.size(); ++i) {
    if (loshu::kOrientations[i].orientation == orientation) return *actions_[i];
  }
  // An orientation missing from the table gives the first action.
  return *actions_.front();
}

void ViewMenu::showModel() { orientationAction(model_.orientation()).setChecked(true); }
