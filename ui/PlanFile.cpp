/*
 * Reads a picture file into a plan and checks it three ways: the file opens, its header reads and
 * it decodes. Only then is it laid under the case as one editCase. planFileIn picks a droppable
 * path by its name alone.
 */
#include "PlanFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <array>
#include <variant>

#include "CasePlan.h"
#include "PlanPicture.h"

namespace {

// Read no more than a plan can hold, and a byte over to tell it is too large.
std::variant<QByteArray, QString> planFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  return file.read(kMostPlanImageBytes + 1);
}

}  // namespace

bool addPlanFile(WindowModel& model, const QString& path, QWidget* parent) {
  // Shows the message and returns false, so each failed check ends in a single return.
  const auto refuse = [parent, &path](const QString& why) {
    // In the words of the plan view, whose button adds a plan too.
    QMessageBox::warning(parent, QCoreApplication::translate("PlanPane", "平面圖"),
                         QCoreApplication::translate("PlanPane", "'%1': %2")
                             .arg(QDir::toNativeSeparators(path), why));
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
  // The outline is the whole image, the centre its middle, the up bearing 0, cut by sectors. An
  // 800 by 600 plan gets rect (0, 0, 800, 600) and centre (400, 300).
  plan.placement = {{0, 0, double(size.width), double(size.height)},
                    {size.width / 2.0, size.height / 2.0},
                    0,
                    loshu::PlanMethod::Sectors};
  ClientCase changed = model.caseOrNew();
  changed.plan = plan;
  model.editCase(changed);
  return true;
}

QString planFileIn(const QMimeData& data) {
  static constexpr std::array<QLatin1StringView, 3> kSuffixes{
      QLatin1StringView("png"), QLatin1StringView("jpg"), QLatin1StringView("jpeg")};
  const QList<QUrl> urls = data.urls();
  // Only a drop of exactly one local file counts. Its suffix is compared without case, so PLAN.JPG
  // passes; its bytes are not read here.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  const QString suffix = QFileInfo(path).suffix();
  for (const QLatin1StringView known : kSuffixes) {
    if (suffix.compare(known, Qt::CaseInsensitive) == 0) return path;
  }
  return {};
}
