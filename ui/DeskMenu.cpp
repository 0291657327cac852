/*
 * Builds the 工具 menu over the window model. The two 兼 actions and the 同陰陽 switch are read together
 * into one School and handed to the model, and every change of the model sets the ticks back from
 * the model's school, so the menu shows what the model holds rather than what was last clicked.
 * The void-charts and letterhead actions each open a modal dialog when triggered.
 */
#include "DeskMenu.h"

#include "DeskSettings.h"
#include "LetterheadDialog.h"
#include "VoidChartsDialog.h"
#include "VoidNeighbours.h"

DeskMenu::DeskMenu(WindowModel& model, QWidget* parent)
    : QMenu(tr("工具"), parent),
      model_(model),
      leans_(this),
      wideLean_(tr("兼：離中線4.5°起"), this),
      narrowLean_(tr("兼：離中線3°起"), this),
      samePolarity_(tr("同陰陽兼用替卦"), this),
      voidCharts_(tr("空亡兩盤…"), this),
      letterhead_(tr("報告抬頭…"), this) {
  // The two lean actions share one exclusive group, so ticking one unticks the other and exactly
  // one stays ticked.
  for (QAction* lean : {&wideLean_, &narrowLean_}) {
    lean->setCheckable(true);
    leans_.addAction(lean);
    addAction(lean);
  }
  samePolarity_.setCheckable(true);
  addAction(&samePolarity_);
  addSeparator();
  addAction(&voidCharts_);
  addSeparator();
  addAction(&letterhead_);
  connect(&leans_, &QActionGroup::triggered, this, &DeskMenu::chooseSchool);
  connect(&samePolarity_, &QAction::triggered, this, &DeskMenu::chooseSchool);
  connect(&voidCharts_, &QAction::triggered, this, &DeskMenu::showVoidCharts);
  connect(&letterhead_, &QAction::triggered, this, &DeskMenu::editLetterhead);
  connect(&model_, &WindowModel::changed, this, &DeskMenu::showModel);
  // The program's school as last chosen; a default one changes nothing, so casts nothing again.
  if (const loshu::School saved = savedSchool(); !loshu::IsDefault(saved)) {
    model_.chooseSchool(saved);
  }
  showModel();
}

void DeskMenu::showModel() {
  const loshu::School school = model_.school();
  (school.leanFrom == loshu::kNarrowLeanFrom ? narrowLean_ : wideLean_).setChecked(true);
  samePolarity_.setChecked(school.samePolarityReplacement);
  // Enabled only when there is a choice and its bearing has neighbours in the void; showModel runs
  // on every model change, so this follows the current choice.
  voidCharts_.setEnabled(model_.choice() && loshu::VoidNeighbours(*model_.choice()));
}

void DeskMenu::chooseSchool() {
  loshu::School school;
  // The school is rebuilt from both ticks as they stand after the click, so either trigger passes
  // the whole school, not just the part clicked.
  school.leanFrom = narrowLean_.isChecked() ? loshu::kNarrowLeanFrom : loshu::kWideLeanFrom;
  school.samePolarityReplacement = samePolarity_.isChecked();
  // Without a case the choice is the program's, kept for the next start and new cases.
  if (!model_.document().clientCase()) saveSchool(school);
  model_.chooseSchool(school);
}

void DeskMenu::showVoidCharts() {
  if (!model_.choice()) return;
  VoidChartsDialog dialog(*model_.choice(), parentWidget());
  dialog.exec();
}

void DeskMenu::editLetterhead() {
  LetterheadDialog dialog(savedLetterhead(), parentWidget());
  // A cancelled dialog leaves the saved letterhead as it was.
  if (dialog.exec() == QDialog::Accepted) saveLetterhead(dialog.letterhead());
}
