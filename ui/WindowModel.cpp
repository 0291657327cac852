#include "WindowModel.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "CaseChoice.h"
#include "CaseFile.h"
#include "FlyingCalendar.h"
#include "Moments.h"
#include "PractitionerFields.h"

namespace {

// One change of the open case: the case before and after it, each shown whole when undone or
// redone. Its name stays in its source words, which the edit menu shows in the language spoken
// at the time (WindowModel::changeName).
class CaseChange final : public QUndoCommand {
 public:
  CaseChange(ClientCase before, ClientCase after, std::function<void(const ClientCase&)> show)
      : QUndoCommand(QString::fromUtf8(QT_TRANSLATE_NOOP("WindowModel", "案例變更"))),
        before_(std::move(before)),
        after_(std::move(after)),
        show_(std::move(show)) {}

  void redo() override { show_(after_); }
  void undo() override { show_(before_); }

 private:
  ClientCase before_;
  ClientCase after_;
  std::function<void(const ClientCase&)> show_;
};

}  // namespace

QString WindowModel::changeName(const QString& name) { return tr(name.toUtf8().constData()); }

WindowModel::WindowModel(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
  connect(&undo_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { document_.setModified(!clean); });
  monthEnds_.setSingleShot(true);
  monthEnds_.setTimerType(Qt::VeryCoarseTimer);  // to the second, which is all the clock counts
  connect(&monthEnds_, &QTimer::timeout, this, &WindowModel::update);
  connect(&clock_, &Clock::jumped, this, &WindowModel::update);
  update();
}

std::optional<int> WindowModel::offered(int rocYear) const noexcept {
  if (rocYear < kFirstYear || rocYear > kLastYear) return std::nullopt;
  return rocYear;
}

ClientCase WindowModel::newCase() const {
  ClientCase fresh;
  recordBuilding(fresh, building_, clock_.zone());
  fresh.chartOrientation = orientation_;
  fresh.school = school_;
  // A new case is dated where it is made.
  if (QTimeZone::isTimeZoneIdAvailable(clock_.zone().id()))
    fresh.zone = QString::fromUtf8(clock_.zone().id());
  return fresh;
}

ClientCase WindowModel::caseOrNew() const {
  return document_.clientCase() ? *document_.clientCase() : newCase();
}

void WindowModel::chooseYear(std::optional<int> rocYear) {
  followsClock_ = rocYear && *rocYear == loshu::FlyingYearAt(clock_.utcNow());
  year_ = rocYear;
  update();
}

void WindowModel::chooseSitting(const std::string& name) {
  loshu::BuildingInputs building = building_;
  if (building.bearing && !building.replacementByHand && building.bearing->replacement) {
    building.replacementByHand = true;  // the chart stays as it was
  }
  building.bearing.reset();
  building.sitting = name;
  editBuilding(building);
}

void WindowModel::chooseFacingBearing(std::optional<double> degrees) {
  loshu::BuildingInputs building = building_;
  building.bearing = degrees ? loshu::ReadFacingBearing(*degrees, school()) : std::nullopt;
  if (building.bearing) {
    building.sitting = std::string(building.bearing->mountain);
    building.replacementByHand.reset();  // a new bearing decides 替卦 again
  }
  editBuilding(building);
}

void WindowModel::choosePeriod(int period) {
  loshu::BuildingInputs building = building_;
  building.period = period;
  building.built.reset();
  editBuilding(building);
}

bool WindowModel::chooseBuilt(QDate date) {
  const std::optional<loshu::UtcSeconds> built = builtInstant(date, caseZone());
  if (!built) return false;
  loshu::BuildingInputs building = building_;
  building.built = built;
  building.period = 0;
  editBuilding(building);
  return true;
}

void WindowModel::chooseReplacement(bool on) {
  loshu::BuildingInputs building = building_;
  building.replacementByHand = on;
  editBuilding(building);
}

void WindowModel::markMonth(bool on) {
  marksMonth_ = on;
  update();
}

void WindowModel::showView(View view) {
  if (view == view_) return;
  view_ = view;
  emit viewChanged();
}

void WindowModel::chooseOrientation(loshu::Orientation orientation) {
  if (const std::optional<ClientCase>& open = document_.clientCase()) {
    ClientCase changed = *open;
    changed.chartOrientation = orientation;
    changeCase(changed);
    return;
  }
  if (orientation == orientation_) return;
  orientation_ = orientation;
  update();
}

void WindowModel::markAfflictions(bool on) {
  marksAfflictions_ = on;
  update();
}

void WindowModel::openCase(const ClientCase& clientCase, const QString& path,
                           std::optional<DiskVersion> version) {
  followsClock_ = true;
  reloadCase(clientCase, path, std::move(version));
}

void WindowModel::reloadCase(const ClientCase& clientCase, const QString& path,
                             std::optional<DiskVersion> version) {
  undo_.clear();
  document_.start(clientCase, path, std::move(version));
  building_ = buildingOf(clientCase, zoneOfCase(clientCase, clock_.zone()));
  orientation_ = clientCase.chartOrientation;
  update();
}

void WindowModel::startCase(const ClientCase& clientCase) { openCase(clientCase, QString()); }

void WindowModel::editCase(const ClientCase& edited) {
  if (!document_.clientCase()) {
    undo_.clear();
    document_.start(caseOrNew());
  }
  changeCase(edited);
}

QString WindowModel::saveCaseAs(const QString& path) {
  if (!document_.clientCase()) {
    // The chart shown becomes a case only once its file is written.
    const ClientCase fresh = caseOrNew();
    std::variant<DiskVersion, WriteFailure> written = writeCaseVersion(fresh, path);
    if (const auto* failure = std::get_if<WriteFailure>(&written)) return failure->message();
    undo_.clear();
    document_.start(fresh, path, std::get<DiskVersion>(std::move(written)));
    return {};
  }
  QString failure = document_.saveAs(path);
  if (failure.isEmpty()) undo_.setClean();
  return failure;
}

std::optional<QDate> WindowModel::builtDate() const {
  if (!building_.built) return std::nullopt;
  return localOf(*building_.built, caseZone()).date();
}

loshu::School WindowModel::school() const {
  const std::optional<ClientCase>& open = document_.clientCase();
  return open ? open->school : school_;
}

void WindowModel::chooseSchool(const loshu::School& school) {
  if (const std::optional<ClientCase>& open = document_.clientCase()) {
    ClientCase changed = *open;
    changed.school = school;
    changeCase(changed);
    return;
  }
  school_ = school;
  if (building_.bearing) {
    building_.bearing = loshu::ReadFacingBearing(building_.bearing->facingDegrees, school_);
  }
  update();
}

QTimeZone WindowModel::caseZone() const {
  const std::optional<ClientCase>& open = document_.clientCase();
  return open ? zoneOfCase(*open, clock_.zone()) : clock_.zone();
}

// The open case records every change to the building; unchanged, it stays unmodified.
void WindowModel::editBuilding(const loshu::BuildingInputs& building) {
  if (const std::optional<ClientCase>& open = document_.clientCase()) {
    ClientCase changed = *open;
    recordBuilding(changed, building, caseZone());
    if (changed != *open) {
      changeCase(changed);
      return;
    }
  }
  building_ = building;
  update();
}

void WindowModel::changeCase(const ClientCase& changed) {
  const std::optional<ClientCase>& open = document_.clientCase();
  if (!open || *open == changed) return;
  // The stack owns what it is pushed, and shows it at once.
  undo_.push(std::make_unique<CaseChange>(*open, changed, [this](const ClientCase& shown) {
               showCase(shown);
             }).release());
}

void WindowModel::showCase(const ClientCase& shown) {
  document_.change(shown);
  building_ = buildingOf(shown, zoneOfCase(shown, clock_.zone()));
  orientation_ = shown.chartOrientation;
  update();
}

void WindowModel::update() {
  const loshu::UtcSeconds now = clock_.utcNow();
  // The flying date of now, worked out once for the year, the chart, the month's line and the
  // month's end: it takes positions of the Sun, the costliest work before the first chart.
  const std::optional<loshu::FlyingDate> today =
      loshu::InCalendarRange(now) ? std::optional(loshu::FlyingDateOf(now)) : std::nullopt;
  if (followsClock_) year_ = offered(today ? today->year : loshu::FlyingYearAt(now));
  if (year_) {
    cast_.emplace(loshu::Compose(
        {building_, year_, now, today, marksMonth_, marksAfflictions_, orientation_}));
    choice_ = cast_->choice();
    lookedAtMonth_ = choice_->moment && today ? std::optional(today->month) : std::nullopt;
  } else {
    lookedAtMonth_.reset();
    choice_.reset();
    cast_.reset();
  }
  waitForMonthEnd(now, today ? std::optional(today->month.until) : std::nullopt);
  emit changed();
}

// A second past the 節, since the clock counts whole seconds; a long wait is cut to a day and
// taken again, as a timer's interval holds under 25 days. Outside the calendar there is none.
void WindowModel::waitForMonthEnd(loshu::UtcSeconds now,
                                  std::optional<loshu::UtcSeconds> monthEnd) {
  if (!monthEnd) {
    monthEnds_.stop();
    return;
  }
  constexpr std::int64_t kLongestWaitMs = 24 * 3600 * 1000;
  const std::int64_t waitMs = (*monthEnd - now + 1) * 1000;
  monthEnds_.start(static_cast<int>(std::clamp<std::int64_t>(waitMs, 0, kLongestWaitMs)));
}
