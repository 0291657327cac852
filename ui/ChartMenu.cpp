#include "ChartMenu.h"

#include <QKeySequence>
#include <QSignalBlocker>

#include "Heading.h"
#include "Utf8.h"

namespace {

constexpr QKeyCombination kSaveAsKey = Qt::CTRL | Qt::SHIFT | Qt::Key_S;

}  // namespace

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
  const std::pair<QAction*, QKeySequence::StandardKey> commands[] = {
      {&copy_, QKeySequence::Copy}, {&save_, QKeySequence::SaveAs}, {&print_, QKeySequence::Print}};
  for (const auto& [action, key] : commands) {
    action->setShortcuts(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    window->addAction(action);
  }
  // Some platforms (a plain X session among them) have no key of their own for Save As; the
  // menu then offers the common one.
  if (save_.shortcuts().isEmpty()) save_.setShortcut(QKeySequence(kSaveAsKey));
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

void ChartMenu::setChartActionsEnabled(bool enabled) {
  for (QAction* action : {&copy_, &save_, &print_}) action->setEnabled(enabled);
}
