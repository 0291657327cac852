/*
 * Builds the chart's context menu and turns its actions into signals for the window. It holds
 * copy, save and print, a period submenu of checkable actions in one exclusive group, and the
 * replacement and marking toggles. showOptions sets the checks from the current options without
 * emitting anything, and retranslate sets every text, again on each language change.
 */
#include "ChartMenu.h"

#include <QEvent>
#include <QKeySequence>

#include "Heading.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

ChartMenu::ChartMenu(QWidget* window)
    : QMenu(window),
      copy_(this),
      save_(this),
      print_(this),
      periodMenu_(this),
      periodGroup_(this),
      periodByDate_(this),
      replacement_(this),
      markMonth_(this),
      markAfflictions_(this) {
  setObjectName(QStringLiteral("chartMenu"));
  // Save As's key belongs to the case (檔案 ▸ 另存新檔…), as in every document program: the
  // picture is saved from this menu, without a key. Print is one action in both menus.
  const std::pair<QAction*, QList<QKeySequence>> commands[] = {
      {&copy_, QKeySequence::keyBindings(QKeySequence::Copy)},
      {&save_, {}},
      {&print_, QKeySequence::keyBindings(QKeySequence::Print)}};
  for (const auto& [action, keys] : commands) {
    action->setShortcuts(keys);
    // Window context with the actions added to the window, so their keys work anywhere in it while
    // the menu is closed.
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
  // Each period action carries its index as data; a separator after index 0 sets it apart from the
  // rest.
  for (std::size_t period = 0; period < periods_.size(); ++period) {
    QAction& action = periods_[period];
    // The array's actions take the menu as parent.
    action.setParent(this);
    action.setObjectName(QStringLiteral("period%1").arg(period));
    action.setCheckable(true);
    action.setData(static_cast<int>(period));
    periodGroup_.addAction(&action);
    periodMenu_.addAction(&action);
    if (period == 0) periodMenu_.addSeparator();
  }
  // Index 0, following the year, starts checked.
  periods_[0].setChecked(true);
  retranslate();
  // triggered fires only on the user's choice, sending the chosen index.
  connect(&periodGroup_, &QActionGroup::triggered, this,
          [this](QAction* period) { emit periodChosen(period->data().toInt()); });
  periodMenu_.addSeparator();
  periodByDate_.setObjectName(QStringLiteral("periodByDate"));
  periodMenu_.addAction(&periodByDate_);
  connect(&periodByDate_, &QAction::triggered, this, &ChartMenu::builtDateRequested);

  replacement_.setObjectName(QStringLiteral("replacement"));
  replacement_.setCheckable(true);
  addAction(&replacement_);
  connect(&replacement_, &QAction::triggered, this, &ChartMenu::replacementChosen);

  addSeparator();
  markMonth_.setObjectName(QStringLiteral("markMonth"));
  markMonth_.setCheckable(true);
  addAction(&markMonth_);
  connect(&markMonth_, &QAction::triggered, this, &ChartMenu::monthMarkChosen);
  markAfflictions_.setObjectName(QStringLiteral("markAfflictions"));
  markAfflictions_.setCheckable(true);
  addAction(&markAfflictions_);
  connect(&markAfflictions_, &QAction::triggered, this, &ChartMenu::afflictionMarkChosen);
}

// Checked from code, an action is not triggered: nothing is chosen again.
void ChartMenu::showOptions(loshu::ChartOptions options, bool marksMonth, bool monthMarkEnabled) {
  // A period out of range leaves the current check as it is.
  if (0 <= options.period && static_cast<std::size_t>(options.period) < periods_.size()) {
    periods_[static_cast<std::size_t>(options.period)].setChecked(true);
  }
  replacement_.setChecked(options.replacement);
  markMonth_.setChecked(marksMonth);
  // The month mark may stay checked while disabled.
  markMonth_.setEnabled(monthMarkEnabled);
  markAfflictions_.setChecked(options.markAfflictions);
}

void ChartMenu::setChartActionsEnabled(bool enabled) {
  for (QAction* action : {&copy_, &save_, &print_}) action->setEnabled(enabled);
}

// The menu's words in the language the window speaks.
void ChartMenu::retranslate() {
  copy_.setText(tr("複製"));
  save_.setText(tr("另存新檔…"));
  print_.setText(tr("列印…"));
  periodMenu_.setTitle(tr("元運"));
  periodByDate_.setText(tr("依日期…"));
  replacement_.setText(tr("替卦"));
  markMonth_.setText(tr("標示本月"));
  markAfflictions_.setText(tr("標示流年煞"));
  // 隨年份 (follow the year), then 一運 to 九運.
  for (std::size_t period = 0; period < periods_.size(); ++period) {
    // Index 0 gets its own word; the others take the period's name through shownTerm.
    periods_[period].setText(period == 0 ? tr("隨年份")
                                         : shownTerm(loshu::PeriodName(static_cast<int>(period))));
  }
}

void ChartMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMenu::changeEvent(event);
}
