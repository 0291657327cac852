#include "ChartMenu.h"

#include <QKeySequence>
#include <QSignalBlocker>

#include "Heading.h"
#include "Utf8.h"

ChartMenu::ChartMenu(QWidget* window)
    : QMenu(window),
      copy_(QStringLiteral("複製"), this),
      save_(QStringLiteral("另存新檔…"), this),
      print_(QStringLiteral("列印…"), this),
      periodMenu_(QStringLiteral("元運"), this),
      periodGroup_(this),
      periodByDate_(QStringLiteral("依日期…"), this),
      replacement_(QStringLiteral("替卦"), this),
      markMonth_(QStringLiteral("標示本月"), this) {
  setObjectName(QStringLiteral("chartMenu"));
  // Save As's key belongs to the case (檔案 ▸ 另存新檔…), as in every document program: the
  // picture is saved from this menu, without a key. Print is one action in both menus.
  const std::pair<QAction*, QList<QKeySequence>> commands[] = {
      {&copy_, QKeySequence::keyBindings(QKeySequence::Copy)},
      {&save_, {}},
      {&print_, QKeySequence::keyBindings(QKeySequence::Print)}};
  for (const auto& [action, keys] : commands) {
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    window->addAction(action);
  }
  copy_.setObjectName(QStringLiteral("copy"));
  save_.setObjectName(QStringLiteral("saveAs"));
  print_.setObjectName(QStringLiteral("print"));
  connect(&copy_, &QAction::triggered, this, &ChartMenu::copyRequested);
  connect(&save_, &QAction::triggered, this, &ChartMenu::saveRequested);
  connect(&print_, &QAction::triggered, this, &ChartMenu::printRequested);

  addSeparator();
  periodMenu_.setObjectName(QStringLiteral("periodMenu"));
  addMenu(&periodMenu_);
  for (std::size_t period = 0; period < periods_.size(); ++period) {
    QAction& action = periods_[period];
    action.setParent(this);
    // 隨年份 (follow the year), then 一運 to 九運.
    action.setText(period == 0 ? QStringLiteral("隨年份")
                               : fromUtf8(loshu::PeriodName(static_cast<int>(period))));
    action.setObjectName(QStringLiteral("period%1").arg(period));
    action.setCheckable(true);
    action.setData(static_cast<int>(period));
    periodGroup_.addAction(&action);
    periodMenu_.addAction(&action);
    if (period == 0) periodMenu_.addSeparator();
  }
  periods_[0].setChecked(true);
  connect(&periodGroup_, &QActionGroup::triggered, this, [this] {
    emit periodChosen();
    emit optionsChanged();
  });
  periodMenu_.addSeparator();
  periodByDate_.setObjectName(QStringLiteral("periodByDate"));
  periodMenu_.addAction(&periodByDate_);
  connect(&periodByDate_, &QAction::triggered, this, &ChartMenu::builtDateRequested);

  replacement_.setObjectName(QStringLiteral("replacement"));
  replacement_.setCheckable(true);
  addAction(&replacement_);
  connect(&replacement_, &QAction::toggled, this, &ChartMenu::optionsChanged);

  addSeparator();
  markMonth_.setObjectName(QStringLiteral("markMonth"));
  markMonth_.setCheckable(true);
  addAction(&markMonth_);
  connect(&markMonth_, &QAction::toggled, this, &ChartMenu::optionsChanged);
}

loshu::ChartOptions ChartMenu::options() const {
  const QAction* period = periodGroup_.checkedAction();
  return loshu::ChartOptions{period ? period->data().toInt() : 0, replacement_.isChecked()};
}

void ChartMenu::showPeriod(int period) {
  if (0 <= period && static_cast<std::size_t>(period) < periods_.size()) {
    periods_[static_cast<std::size_t>(period)].setChecked(true);  // checked is not triggered
  }
}

void ChartMenu::showReplacement(bool on) {
  const QSignalBlocker quiet(&replacement_);
  replacement_.setChecked(on);
}

void ChartMenu::setOptions(loshu::ChartOptions options) {
  {
    const QSignalBlocker quietGroup(periodGroup_);
    showPeriod(options.period);
  }
  showReplacement(options.replacement);
}

void ChartMenu::setChartActionsEnabled(bool enabled) {
  for (QAction* action : {&copy_, &save_, &print_}) action->setEnabled(enabled);
}
