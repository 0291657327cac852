/*
 * Edits one client case in a form of labelled rows for the client, site, orientation, period
 * source, replacement, measurement, notes and occupants. setCase fills the fields from a case and
 * records both the case itself and how the fields read it back; shown() reads the fields into a
 * new case. clientCase() compares that reading part by part with the first one, so an untouched
 * part keeps the case's exact value, and it copies over the parts the dialog never edits. Radio
 * buttons choose which field of a row is in use, and every visible word is set in retranslate so
 * it can follow a language change.
 */
#include "CaseDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "Bearing.h"
#include "CaseChoice.h"
#include "CaseFile.h"
#include "Heading.h"
#include "LoPan.h"
#include "Mountains.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

// A bearing shows at least to a hundredth of a degree, and to as many places as it was given,
// up to a millionth (far below a compass's reading).
constexpr int kFewestBearingDecimals = 2;
constexpr int kMostBearingDecimals = 6;
constexpr double kFullCircle = 360;
// Turns a mountain's position round the ring into degrees.
constexpr double kDegreesPerMountain = 15;

// The replacement list's rows: as the bearing calls for it, or by hand.
constexpr int kFollowBearing = 0;
// These are the row indices of the replacement list as the constructor adds them and retranslate
// names them; setCase maps nullopt, true and false onto them, and shown() maps them back.
constexpr int kReplacementOn = 1;
constexpr int kReplacementOff = 2;

// The facing of a sitting mountain's centre line. The mountains run clockwise three to a palace
// round the ring of palaces from 壬 just before north, so 子 (the second) is centred on north;
// the facing lies opposite.
double facingOfSitting(const QString& sitting) {
  const QByteArray name = sitting.toUtf8();
  const std::string_view mountain(name.constData(), static_cast<std::size_t>(name.size()));
  // A name that is not a mountain gives a facing of 0.
  if (!loshu::IsMountain(mountain)) return 0;
  const loshu::MountainPlace place = loshu::PlaceOfMountain(mountain);
  const auto& ring = loshu::kPalacesClockwise;
  const auto round = std::find(ring.begin(), ring.end(), place.palace) - ring.begin();
  // Columns run 1 to 3, so column 2 lies on the palace's centre: a mountain at round 0 and column
  // 1 gives (0 + 1 − 2) · 15 = −15, that is 345°, and the next line adds 180 to face 165°.
  const double centre = static_cast<double>(3 * round + place.column - 2) * kDegreesPerMountain;
  return centre < 180 ? centre + 180 : centre - 180;
}

// The decimal places a bearing was given with: 202.46 has two.
int decimalsOf(double degrees) {
  // The shortest text that gives the value back: 202.46 prints as "202.46", its point at index 3
  // of 6 characters, so 6 − 3 − 1 = 2; 202 prints with no point and gives 0.
  const QString text = QString::number(degrees, 'f', QLocale::FloatingPointShortest);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

// Members are built in declaration order, each row's widgets parented to their row widget, which
// that row's layout then arranges.
CaseDialog::CaseDialog(QWidget* parent)
    : QDialog(parent),
      orientationRow_(this),
      byBearing_(&orientationRow_),
      bearing_(&orientationRow_),
      bySitting_(&orientationRow_),
      sitting_(&orientationRow_),
      orientation_(this),
      builtRow_(this),
      byYear_(&builtRow_),
      byDate_(&builtRow_),
      built_(&builtRow_),
      byPeriod_(&builtRow_),
      period_(&builtRow_),
      builtBy_(this),
      occupantsBox_(this),
      occupants_(0, 3, &occupantsBox_),
      addOccupant_(&occupantsBox_),
      removeOccupant_(&occupantsBox_),
      buttons_(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this) {
  setObjectName(QStringLiteral("caseDialog"));
  // Each field gets a fixed object name that does not change with the language.
  const std::pair<QWidget*, const char*> names[] = {{&client_, "client"},
                                                    {&site_, "site"},
                                                    {&byBearing_, "byBearing"},
                                                    {&bearing_, "bearing"},
                                                    {&bySitting_, "bySitting"},
                                                    {&sitting_, "sitting"},
                                                    {&byYear_, "byYear"},
                                                    {&byDate_, "byDate"},
                                                    {&built_, "built"},
                                                    {&byPeriod_, "byPeriod"},
                                                    {&period_, "period"},
                                                    {&replacement_, "replacement"},
                                                    {&measured_.byField(), "measuredBy"},
                                                    {&measured_.dateField(), "measuredDate"},
                                                    {&measured_.declinationField(), "declination"},
                                                    {&notes_, "notes"},
                                                    {&occupants_, "occupants"},
                                                    {&addOccupant_, "addOccupant"},
                                                    {&removeOccupant_, "removeOccupant"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  // Also sets the range, so the bearing spans 0 to 359.99 before any case is shown.
  showBearingDecimals(kFewestBearingDecimals);
  bearing_.setSuffix(QStringLiteral("°"));
  // Stepping past the top wraps back to 0, as a compass turns.
  bearing_.setWrapping(true);
  // Each item holds its mountain's character; its words are the language's (retranslate).
  for (const std::string_view name : loshu::kMountainsClockwise) {
    // The text is left empty here; retranslate fills it from the character in the item's data.
    sitting_.addItem(QString(), fromUtf8(name));
  }
  built_.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  built_.setDateRange(firstBuiltDate(), lastBuiltDate());
  built_.setCalendarPopup(true);
  // A click into the date only puts the cursor there, and a digit typed at a cursor inside
  // "2005" makes no date: the field would want a double click first. Its section is chosen
  // instead, as Tab does.
  if (auto* editor = built_.findChild<QLineEdit*>()) editor->installEventFilter(this);
  // Each item's data is its period number, which setCase and shown() use instead of the row index.
  for (int period = 1; period <= 9; ++period) period_.addItem(QString(), period);
  // Three unnamed rows at kFollowBearing, kReplacementOn and kReplacementOff; retranslate names
  // them.
  replacement_.addItems({QString(), QString(), QString()});
  // Tab moves to the next field instead of typing a tab into the notes.
  notes_.setTabChangesFocus(true);
  notesLimit_.setObjectName(QStringLiteral("notesLimit"));
  // Hidden until keepNotesWithinLimit finds the notes at or past the limit.
  notesLimit_.setVisible(false);

  orientation_.addButton(&byBearing_);
  orientation_.addButton(&bySitting_);
  builtBy_.addButton(&byYear_);
  builtBy_.addButton(&byDate_);
  builtBy_.addButton(&byPeriod_);
  orientationLayout_.setContentsMargins(0, 0, 0, 0);
  for (QWidget* field : {static_cast<QWidget*>(&byBearing_), static_cast<QWidget*>(&bearing_),
                         static_cast<QWidget*>(&bySitting_), static_cast<QWidget*>(&sitting_)}) {
    orientationLayout_.addWidget(field);
  }
  orientationLayout_.addStretch();
  builtLayout_.setContentsMargins(0, 0, 0, 0);
  for (QWidget* field : {static_cast<QWidget*>(&byYear_), static_cast<QWidget*>(&byDate_),
                         static_cast<QWidget*>(&built_), static_cast<QWidget*>(&byPeriod_),
                         static_cast<QWidget*>(&period_)}) {
    builtLayout_.addWidget(field);
  }
  builtLayout_.addStretch();

  for (const auto& [field, words] : labelledRows()) {
    form_.addRow(tr(words), field);
    // The limit's line sits in an unlabelled row straight under the notes.
    if (field == &notes_) form_.addRow(QString(), &notesLimit_);
  }
  occupants_.horizontalHeader()->setStretchLastSection(true);
  occupants_.verticalHeader()->setVisible(false);
  occupants_.setSelectionBehavior(QAbstractItemView::SelectRows);
  occupantsLayout_.setContentsMargins(0, 0, 0, 0);
  occupantsLayout_.addWidget(&occupants_);
  occupantButtons_.addWidget(&addOccupant_);
  occupantButtons_.addWidget(&removeOccupant_);
  occupantButtons_.addStretch();
  occupantsLayout_.addLayout(&occupantButtons_);
  connect(&addOccupant_, &QPushButton::clicked, this, [this] {
    // A new occupant starts unnamed, born 1980-01-01, male; the name cell of the new row is then
    // made current.
    addOccupantRow(CaseOccupant{{}, QStringLiteral("1980-01-01"), loshu::Sex::Male});
    occupants_.setCurrentCell(occupants_.rowCount() - 1, 0);
  });
  connect(&removeOccupant_, &QPushButton::clicked, this, [this] {
    // With no current row currentRow is −1 and nothing is removed.
    if (occupants_.currentRow() >= 0) occupants_.removeRow(occupants_.currentRow());
  });
  column_.addLayout(&form_);
  column_.addWidget(&buttons_);
  connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Either group's toggle enables only the field that goes with the checked button.
  connect(&orientation_, &QButtonGroup::buttonToggled, this, &CaseDialog::enableFields);
  connect(&builtBy_, &QButtonGroup::buttonToggled, this, &CaseDialog::enableFields);
  connect(&notes_, &QPlainTextEdit::textChanged, this, &CaseDialog::keepNotesWithinLimit);
  // The words are set before the first case so that occupant rows and the lists already have their
  // texts.
  retranslate();
  setCase(ClientCase{});
}

// The words are marked with QT_TR_NOOP so translation tools find them, and are translated with tr
// only where the constructor and retranslate use them.
std::vector<std::pair<QWidget*, const char*>> CaseDialog::labelledRows() {
  return {{&client_, QT_TR_NOOP("客戶")},         {&site_, QT_TR_NOOP("地址")},
          {&orientationRow_, QT_TR_NOOP("朝向")}, {&builtRow_, QT_TR_NOOP("元運")},
          {&replacement_, QT_TR_NOOP("替卦")},    {&measured_, QT_TR_NOOP("量度")},
          {&notes_, QT_TR_NOOP("備註")},          {&occupantsBox_, QT_TR_NOOP("住戶")}};
}

QString CaseDialog::sexWords(loshu::Sex sex) {
  return sex == loshu::Sex::Male ? tr("男") : tr("女");
}

void CaseDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void CaseDialog::retranslate() {
  setWindowTitle(tr("案例資料"));
  for (const auto& [field, words] : labelledRows()) {
    // Finds the label the form made for the field in addRow; a field without a text label is
    // skipped.
    if (auto* label = qobject_cast<QLabel*>(form_.labelForField(field))) label->setText(tr(words));
  }
  byBearing_.setText(tr("向度"));
  bySitting_.setText(tr("坐山"));
  for (int row = 0; row < sitting_.count(); ++row) {
    // The item's data holds the mountain's character, which gives its words in the current
    // language.
    sitting_.setItemText(row, shownTerm(sitting_.itemData(row).toString().toStdString()));
  }
  bearing_.setToolTip(tr("大門朝向的羅盤度數，由北順時針"));
  byYear_.setText(tr("隨年份"));
  byDate_.setText(tr("建造日期"));
  byPeriod_.setText(tr("元運"));
  for (int row = 0; row < period_.count(); ++row) {
    period_.setItemText(row, shownTerm(loshu::PeriodName(period_.itemData(row).toInt())));
  }
  replacement_.setItemText(kFollowBearing, tr("依向度"));
  replacement_.setItemText(kReplacementOn, tr("用替卦"));
  replacement_.setItemText(kReplacementOff, tr("不用替卦"));
  notesLimit_.setText(tr("備註最多 %1 字，多出的字不會加入。").arg(kMostNoteCharacters));
  occupants_.setHorizontalHeaderLabels({tr("姓名"), tr("出生日期"), tr("性別")});
  for (int row = 0; row < occupants_.rowCount(); ++row) {
    // Column 2 holds the sex list addOccupantRow put there; its items are found by their data,
    // since their texts are what changes.
    auto* sex = static_cast<QComboBox*>(occupants_.cellWidget(row, 2));
    for (const loshu::Sex each : {loshu::Sex::Male, loshu::Sex::Female}) {
      sex->setItemText(sex->findData(static_cast<int>(each)), sexWords(each));
    }
  }
  addOccupant_.setText(tr("新增住戶"));
  removeOccupant_.setText(tr("移除住戶"));
}

void CaseDialog::setCase(const ClientCase& clientCase) {
  original_ = clientCase;
  client_.setText(clientCase.client);
  site_.setText(clientCase.site);
  // The other way of giving the orientation starts where this one points.
  if (const auto* facing = std::get_if<FacingBearing>(&clientCase.orientation)) {
    byBearing_.setChecked(true);
    // The decimals are set before the value because the spin box rounds a value to its decimals:
    // 202.4 shows as 202.40, and 10.1234567 is held as 10.123457.
    showBearingDecimals(
        std::clamp(decimalsOf(facing->degrees), kFewestBearingDecimals, kMostBearingDecimals));
    bearing_.setValue(facing->degrees);
    if (const auto reading = loshu::ReadFacingBearing(facing->degrees)) {
      chooseSitting(fromUtf8(reading->mountain));
    }
  } else if (const auto* sitting = std::get_if<SittingMountain>(&clientCase.orientation)) {
    bySitting_.setChecked(true);
    showBearingDecimals(kFewestBearingDecimals);
    chooseSitting(sitting->name);
    // A sitting mountain sets the bearing to the facing opposite its centre line.
    bearing_.setValue(facingOfSitting(sitting->name));
  }
  // The fields an option does not use still get a starting value, 2000-01-01 and period 9, in case
  // the user switches to them.
  built_.setDate(QDate(2000, 1, 1));
  period_.setCurrentIndex(period_.findData(9));
  if (const auto* date = std::get_if<QDate>(&clientCase.built)) {
    byDate_.setChecked(true);
    built_.setDate(*date);
  } else if (const auto* natal = std::get_if<NatalPeriod>(&clientCase.built)) {
    byPeriod_.setChecked(true);
    period_.setCurrentIndex(period_.findData(natal->period));
  } else {
    byYear_.setChecked(true);
  }
  // nullopt follows the bearing, true turns replacement on and false turns it off.
  replacement_.setCurrentIndex(!clientCase.replacement   ? kFollowBearing
                               : *clientCase.replacement ? kReplacementOn
                                                         : kReplacementOff);
  measured_.setMeasurement(clientCase.measured);
  notes_.setPlainText(clientCase.notes);
  // Rows from an earlier case are cleared before this case's occupants are added.
  occupants_.setRowCount(0);
  for (const CaseOccupant& occupant : clientCase.occupants) addOccupantRow(occupant);
  // Called directly because checking a button that is already checked emits no toggle.
  enableFields();
  // Read only after every field is filled, so it is exactly what untouched fields give back later.
  originalShown_ = shown();
  client_.setFocus();
}

void CaseDialog::chooseSitting(const QString& mountain) {
  if (const int row = sitting_.findData(mountain); row >= 0) sitting_.setCurrentIndex(row);
}

ClientCase CaseDialog::shown() const {
  ClientCase result;
  result.client = client_.text();
  result.site = site_.text();
  // With neither date nor period checked, built keeps its default: the year's own period.
  if (byBearing_.isChecked()) {
    result.orientation = FacingBearing{bearing_.value()};
  } else {
    result.orientation = SittingMountain{sitting_.currentData().toString()};
  }
  if (byDate_.isChecked()) {
    result.built = built_.date();
  } else if (byPeriod_.isChecked()) {
    result.built = NatalPeriod{period_.currentData().toInt()};
  }
  // The follow-bearing row leaves replacement unset.
  switch (replacement_.currentIndex()) {
    case kReplacementOn:
      result.replacement = true;
      break;
    case kReplacementOff:
      result.replacement = false;
      break;
    default:
      break;
  }
  result.measured = measured_.measurement();
  result.notes = notes_.toPlainText();
  result.occupants = shownOccupants();
  return result;
}

namespace {

// The birth's text as it was given, kept on its date field while the date stays.
constexpr char kBirthText[] = "birth";

}  // namespace

void CaseDialog::addOccupantRow(const CaseOccupant& occupant) {
  const int row = occupants_.rowCount();
  occupants_.insertRow(row);
  occupants_.setItem(row, 0, std::make_unique<QTableWidgetItem>(occupant.name).release());
  auto birth = std::make_unique<QDateEdit>();
  birth->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  birth->setDateRange(firstBuiltDate(), lastBuiltDate());
  // Only the first ten characters, the yyyy-MM-dd part, are parsed, so a birth that carries a time
  // still gives its date.
  birth->setDate(QDate::fromString(occupant.birth.left(10), Qt::ISODate));
  birth->setProperty(kBirthText, occupant.birth);
  occupants_.setCellWidget(row, 1, birth.release());  // the table owns its cells' widgets
  auto sex = std::make_unique<QComboBox>();
  for (const loshu::Sex each : {loshu::Sex::Male, loshu::Sex::Female}) {
    sex->addItem(sexWords(each), static_cast<int>(each));
  }
  sex->setCurrentIndex(sex->findData(static_cast<int>(occupant.sex)));
  occupants_.setCellWidget(row, 2, sex.release());
}

std::vector<CaseOccupant> CaseDialog::shownOccupants() const {
  std::vector<CaseOccupant> result;
  for (int row = 0; row < occupants_.rowCount(); ++row) {
    const auto* birth = static_cast<const QDateEdit*>(occupants_.cellWidget(row, 1));
    const auto* sex = static_cast<const QComboBox*>(occupants_.cellWidget(row, 2));
    const QTableWidgetItem* name = occupants_.item(row, 0);
    // The birth text as it was given: "1980-05-01T08:30" stays as it is while the field still
    // shows 1980-05-01, but moving the date to 1980-05-02 gives just "1980-05-02".
    const QString given = birth->property(kBirthText).toString();
    const QString date = birth->date().toString(Qt::ISODate);
    // A name cell with no item reads as an empty name.
    result.push_back({name ? name->text() : QString(), given.startsWith(date) ? given : date,
                      static_cast<loshu::Sex>(sex->currentData().toInt())});
  }
  return result;
}

ClientCase CaseDialog::clientCase() const {
  ClientCase result = shown();
  // What was not touched is the case's own value, not as the field rounded or bounded it.
  if (result.orientation == originalShown_.orientation) result.orientation = original_.orientation;
  if (result.built == originalShown_.built) result.built = original_.built;
  if (result.measured == originalShown_.measured) result.measured = original_.measured;
  result.chartOrientation = original_.chartOrientation;  // the view menu's, not the dialog's
  result.school = original_.school;                      // the tools menu's
  result.zone = original_.zone;
  result.otherFields = original_.otherFields;
  return result;
}

// On a mouse release inside the date's editor without a selection, the section under the cursor is
// chosen, so a typed digit replaces it; a drag that selected text is left alone.
bool CaseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == built_.findChild<QLineEdit*>() &&
      !static_cast<QLineEdit*>(watched)->hasSelectedText()) {
    built_.setSelectedSection(built_.currentSection());
  }
  return QDialog::eventFilter(watched, event);
}

void CaseDialog::showBearingDecimals(int decimals) {
  bearing_.setDecimals(decimals);
  // Up to the last step below a full circle: 359.99 at two places.
  bearing_.setRange(0, kFullCircle - std::pow(10.0, -decimals));
}

void CaseDialog::keepNotesWithinLimit() {
  // One less than the document's characters: it counts a separator after the last line.
  const qsizetype excess = notes_.document()->characterCount() - 1 - kMostNoteCharacters;
  notesLimit_.setVisible(excess >= 0);
  if (excess <= 0) return;
  // What was just typed or pasted lies before the cursor.
  QTextCursor cursor = notes_.textCursor();
  // The excess is taken back from just before the cursor; when the cursor sits closer to the start
  // than that, it is taken from the end of the text instead, so the selection never starts below
  // 0.
  const int end =
      cursor.position() >= excess ? cursor.position() : notes_.document()->characterCount() - 1;
  cursor.setPosition(end);
  cursor.setPosition(end - static_cast<int>(excess), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void CaseDialog::enableFields() {
  // Year has no field of its own, so choosing it leaves both the date and the period disabled.
  bearing_.setEnabled(byBearing_.isChecked());
  sitting_.setEnabled(bySitting_.isChecked());
  built_.setEnabled(byDate_.isChecked());
  period_.setEnabled(byPeriod_.isChecked());
}
