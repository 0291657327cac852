#include "PlanPane.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <variant>

#include "PlanPicture.h"

namespace {

// Read no more than a plan can hold, and a byte over to tell it is too large.
std::variant<QByteArray, QString> planFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  return file.read(kMostPlanImageBytes + 1);
}

}  // namespace

PlanPane::PlanPane(WindowModel& model, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(model) {
  setObjectName(QStringLiteral("planPane"));
  setAcceptDrops(true);
  add_.setObjectName(QStringLiteral("addPlan"));
  method_.setObjectName(QStringLiteral("planMethod"));
  method_.addItem(QString(), static_cast<int>(loshu::PlanMethod::Sectors));
  method_.addItem(QString(), static_cast<int>(loshu::PlanMethod::Grid));
  upBearing_.setObjectName(QStringLiteral("upBearing"));
  upBearing_.setRange(0, 359.9);
  upBearing_.setDecimals(1);
  upBearing_.setWrapping(true);
  upBearing_.setSuffix(QStringLiteral("°"));
  upBearing_.setKeyboardTracking(false);

  auto* controls = new QHBoxLayout;  // owned by the layout below
  controls->addWidget(&add_);
  controls->addWidget(&methodLabel_);
  controls->addWidget(&method_);
  controls->addWidget(&upBearingLabel_);
  controls->addWidget(&upBearing_);
  controls->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(&canvas_, 1);

  connect(&add_, &QPushButton::clicked, this, &PlanPane::choosePlanFile);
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

void PlanPane::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void PlanPane::retranslate() {
  add_.setText(tr("加入平面圖…"));
  methodLabel_.setText(tr("分宮"));
  method_.setItemText(0, tr("八方扇形"));
  method_.setItemText(1, tr("九宮格"));
  upBearingLabel_.setText(tr("圖上方方位"));
}

void PlanPane::showModel() {
  const auto& open = model_.document().clientCase();
  const bool hasPlan = open && open->plan;
  method_.setEnabled(hasPlan);
  upBearing_.setEnabled(hasPlan);
  if (!hasPlan) return;
  const QSignalBlocker blockMethod(method_);
  const QSignalBlocker blockBearing(upBearing_);
  method_.setCurrentIndex(method_.findData(static_cast<int>(open->plan->placement.method)));
  upBearing_.setValue(open->plan->placement.upBearing);
}

void PlanPane::changePlacement(const loshu::PlanPlacement& placement) {
  ClientCase changed = *model_.document().clientCase();
  changed.plan->placement = placement;
  if (casePlanProblem(*changed.plan).isEmpty()) model_.editCase(changed);
}

bool PlanPane::addPlanFile(const QString& path) {
  const auto refuse = [this, &path](const QString& why) {
    QMessageBox::warning(this, tr("平面圖"),
                         tr("'%1': %2").arg(QDir::toNativeSeparators(path), why));
    return false;
  };
  auto read = planFileBytes(path);
  if (const auto* why = std::get_if<QString>(&read)) return refuse(*why);
  CasePlan plan;
  plan.image = std::get<QByteArray>(std::move(read));
  const auto header = planImageHeader(plan.image);
  if (const auto* why = std::get_if<QString>(&header)) return refuse(*why);
  if (auto decoded = decodedPlan(plan); std::holds_alternative<QString>(decoded)) {
    return refuse(std::get<QString>(decoded));
  }
  const auto& size = std::get<PlanImageHeader>(header);
  plan.placement = {{0, 0, double(size.width), double(size.height)},
                    {size.width / 2.0, size.height / 2.0},
                    0,
                    loshu::PlanMethod::Sectors};
  ClientCase changed = model_.caseOrNew();
  changed.plan = plan;
  model_.editCase(changed);
  return true;
}

void PlanPane::choosePlanFile() {
  const QString path = QFileDialog::getOpenFileName(this, tr("加入平面圖"), QString(),
                                                    tr("平面圖 (*.png *.jpg *.jpeg)"));
  if (!path.isEmpty()) addPlanFile(path);
}

void PlanPane::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls() && event->mimeData()->urls().size() == 1 &&
      event->mimeData()->urls().front().isLocalFile()) {
    event->acceptProposedAction();
  }
}

void PlanPane::dropEvent(QDropEvent* event) {
  if (addPlanFile(event->mimeData()->urls().front().toLocalFile())) event->acceptProposedAction();
}
