/*
 * Builds the plan pane's controls above the canvas and keeps them in step with the model.
 * showModel writes the open plan's method and up bearing into the controls. The controls' signals
 * write them back as one case edit each, through changePlacement. A plan arrives from the file
 * dialog or a drop, both through addPlanFile.
 */
#include "PlanPane.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "PlanFile.h"

PlanPane::PlanPane(WindowModel& model, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(model) {
  setObjectName(QStringLiteral("planPane"));
  setAcceptDrops(true);
  add_.setObjectName(QStringLiteral("addPlan"));
  method_.setObjectName(QStringLiteral("planMethod"));
  // Each item's data is the method as an int, and showModel finds the item again by that value.
  method_.addItem(QString(), static_cast<int>(loshu::PlanMethod::Sectors));
  method_.addItem(QString(), static_cast<int>(loshu::PlanMethod::Grid));
  upBearing_.setObjectName(QStringLiteral("upBearing"));
  upBearing_.setRange(0, 359.9);
  upBearing_.setDecimals(1);
  upBearing_.setWrapping(true);
  upBearing_.setSuffix(QStringLiteral("°"));
  // valueChanged then comes once a typed number is finished rather than at each keystroke, so
  // typing makes one edit.
  upBearing_.setKeyboardTracking(false);

  auto* controls = new QHBoxLayout;  // owned by the layout below
  controls->addWidget(&add_);
  controls->addWidget(&methodLabel_);
  controls->addWidget(&method_);
  controls->addWidget(&upLabel_);
  controls->addWidget(&upBearing_);
  controls->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(&canvas_, 1);

  connect(&add_, &QPushButton::clicked, this, &PlanPane::choosePlanFile);
  // activated comes only from the user, not from setCurrentIndex.
  connect(&method_, &QComboBox::activated, this, [this] {
    if (const auto& open = model_.document().clientCase(); open && open->plan) {
      loshu::PlanPlacement placement = open->plan->placement;
      placement.method = static_cast<loshu::PlanMethod>(method_.currentData().toInt());
      changePlacement(placement);
    }
  });
  connect(&upBearing_, &QDoubleSpinBox::valueChanged, this, [this](double degrees) {
    if (const auto& open = model_.document().clientCase(); open && open->plan) {
      loshu::PlanPlacement placement = open->plan->placement;
      placement.upBearing = degrees;
      changePlacement(placement);
    }
  });
  connect(&model_, &WindowModel::changed, this, &PlanPane::showModel);
  retranslate();
  showModel();
}

// The pane's words in the language the window speaks.
void PlanPane::retranslate() {
  add_.setText(tr("加入平面圖…"));
  methodLabel_.setText(tr("分宮"));
  method_.setItemText(0, tr("八方扇形"));
  method_.setItemText(1, tr("九宮格"));
  upLabel_.setText(tr("圖上方方位"));
}

void PlanPane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void PlanPane::showModel() {
  const auto& open = model_.document().clientCase();
  const bool hasPlan = open && open->plan;
  method_.setEnabled(hasPlan);
  upBearing_.setEnabled(hasPlan);
  // Without a plan, the controls are greyed and keep their last values.
  if (!hasPlan) return;
  // Writing the model's values in would otherwise emit the controls' signals and edit the case
  // again.
  const QSignalBlocker blockMethod(method_);
  const QSignalBlocker blockBearing(upBearing_);
  method_.setCurrentIndex(method_.findData(static_cast<int>(open->plan->placement.method)));
  upBearing_.setValue(open->plan->placement.upBearing);
}

void PlanPane::changePlacement(const loshu::PlanPlacement& placement) {
  // Callers first check that a case with a plan is open. A placement that casePlanProblem faults
  // is not applied.
  ClientCase changed = *model_.document().clientCase();
  changed.plan->placement = placement;
  if (casePlanProblem(*changed.plan).isEmpty()) model_.editCase(changed);
}

bool PlanPane::addPlanFile(const QString& path) { return ::addPlanFile(model_, path, this); }

void PlanPane::choosePlanFile() {
  const QString path = QFileDialog::getOpenFileName(this, tr("加入平面圖"), QString(),
                                                    tr("平面圖 (*.png *.jpg *.jpeg)"));
  if (!path.isEmpty()) addPlanFile(path);
}

void PlanPane::dragEnterEvent(QDragEnterEvent* event) {
  // Any single local file is accepted here. Whether it is a plan is checked on the drop, which
  // names the problem.
  if (event->mimeData()->hasUrls() && event->mimeData()->urls().size() == 1 &&
      event->mimeData()->urls().front().isLocalFile()) {
    event->acceptProposedAction();
  }
}

void PlanPane::dropEvent(QDropEvent* event) {
  // The drop is accepted only when the plan was laid.
  if (addPlanFile(event->mimeData()->urls().front().toLocalFile())) event->acceptProposedAction();
}
