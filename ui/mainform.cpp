#include "mainform.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "CaseChoice.h"
#include "ChartExport.h"
#include "ChartFont.h"
#include "ChartReading.h"
#include "ChartSquare.h"
#include "DayFormats.h"
#include "FlyingCalendar.h"
#include "Formats.h"
#include "Ganzhi.h"
#include "Layout.h"
#include "ListWidth.h"
#include "Messages.h"
#include "Moments.h"
#include "MountainNames.h"
#include "Outputs.h"
#include "PalaceNotes.h"
#include "Patterns.h"
#include "PlanFile.h"
#include "ProgramIcon.h"
#include "Readings.h"
#include "Redraw.h"
#include "RocYear.h"
#include "SafeFile.h"
#include "TranslatedTerms.h"
#include "Utf8.h"

namespace {

constexpr int kMenuBarHeight = 22;  // the least: a style's taller menus take more
constexpr int kTopPanelHeight = 41;
constexpr int kReadingLineHeight = 22;
constexpr int kBevel = 1;
// The chart's picture is 472 x 471 at the designed size, inside its panel's bevel.
constexpr QSize kDesignedClientSize(474,
                                    kMenuBarHeight + kTopPanelHeight + 473 + kReadingLineHeight);
// The smallest window keeps the top panel's controls whole, with a margin right of the
// bearing's field, and cells of 100 pixels, where the chart's texts still stand apart.
constexpr int kPanelRightMargin = 12;
// The bearing's field right of the mountain list, as wide as a bearing with its decimals and
// the 空亡 icon at its end.
constexpr QRect kYearLabelPlace(67, 16, 33, 13);
constexpr QRect kSittingLabelPlace(220, 16, 33, 13);
constexpr QRect kMountainListPlace(248, 12, 73, 21);
constexpr QRect kBearingLabelPlace(334, 16, 33, 13);
constexpr QRect kBearingPlace(362, 12, 76, 21);
constexpr int kReadingMargin = 6;
constexpr int kMostReadingLines = 2;
constexpr int kSmallestCell = 100;
// The lists drop down as scrolling lists of this many rows, not as a column over the screen.
constexpr int kVisibleListItems = 15;

// The ROC year's Gregorian year and its name in the sexagenary cycle: "2026 丙午".
QString eraOf(int rocYear) {
  const int gregorian = loshu::GregorianOfRoc(rocYear);
  return QStringLiteral("%1 %2").arg(gregorian).arg(shownTerm(loshu::YearGanzhi(gregorian).Name()));
}

// A label ends this far before its field.
constexpr int kLabelGap = 3;
// A list's label stands this far after what comes before it.
constexpr int kLabelSpacing = 6;

// The width a label's words take, in its font as it is shown.
int labelWidth(QLabel& label) {
  label.ensurePolished();
  return label.sizeHint().width() + kLabelGap;
}

// A label whose words are wider than its designed place (another language's) grows to the
// left, ending a little before its field; the designed words keep the designed place.
void fitLabel(QLabel& label, const QRect& designed, const QWidget& field) {
  const int needed = labelWidth(label);
  if (needed <= designed.width()) {
    label.setGeometry(designed);
    return;
  }
  label.setGeometry(field.x() - kLabelGap - needed, designed.y(), needed, designed.height());
}

// A raised panel in the theme's button colour, which it follows when the theme changes.
void makePanel(QFrame& panel) {
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(kBevel);
  panel.setBackgroundRole(QPalette::Button);
  panel.setAutoFillBackground(true);
}

}  // namespace

bool TForm1::dress(QWidget& window) {
  window.setFont(chartFont());
  QPalette white = window.palette();
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
  window.setAutoFillBackground(true);
  return true;
}

TForm1::TForm1(QDateTime now, QTimeZone zone, QWidget* parent)
    : QWidget(parent),
      clock_(std::move(now), std::move(zone)),
      Panel1(this),
      Label1(&Panel1),
      cb(&Panel1),
      Label2(&Panel1),
      cm(&Panel1),
      bearingLabel_(&Panel1),
      bearing_(&Panel1),
      readingLine_(this),
      Label3(&readingLine_),
      era_(&readingLine_),
      month_(&readingLine_),
      Panel2(QStringLiteral("Panel2"), this),
      p2(&Panel2) {
  setWindowTitle(tr("挨星"));
  retranslate();

  layOut();
  FormCreate();
  connectEdits();
  setAcceptDrops(true);
  // The keyboard's ways to the menu, wherever the focus is.
  for (QShortcut* key : {&menuKey_, &shiftF10_}) {
    connect(key, &QShortcut::activated, this,
            [this] { openChartMenu(p2.mapToGlobal(p2.rect().center())); });
  }

  fitToScreens();
  // The translations were installed before any of the window's texts was made: the language
  // change Qt posted for them would only make every text again.
  QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
}

// The panels and their controls at their designed places, the chart's panel filling the rest,
// and each control named for tests and screen readers.
void TForm1::layOut() {
  makePanel(Panel1);
  makePanel(Panel2);
  makePanel(readingLine_);
  Panel2.setAlignment(Qt::AlignCenter);

  const std::pair<QWidget*, const char*> names[] = {
      {&Panel1, "Panel1"}, {&Label1, "Label1"}, {&cb, "cb"},
      {&Label2, "Label2"}, {&cm, "cm"},         {&Label3, "Label3"},
      {&Panel2, "Panel2"}, {&p2, "p2"},         {&readingLine_, "readingLine"},
      {&era_, "era"},      {&month_, "month"},  {&bearingLabel_, "bearingLabel"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  // The top panel across the top, the reading's line across the bottom and the chart's panel
  // filling the rest. The labels and lists keep their places in the top panel.
  column_.setContentsMargins(0, 0, 0, 0);
  column_.setSpacing(0);
  column_.setMenuBar(&caseMenus_);
  caseMenus_.addMenu(&viewMenu_);
  caseMenus_.addMenu(&deskMenu_);
  viewMenu_.addMenu(&languageMenu_);
  // Taller where the style's menus are, so the chart keeps its designed size below it.
  caseMenus_.setFixedHeight(std::max(kMenuBarHeight, caseMenus_.sizeHint().height()));
  column_.addWidget(&Panel1);
  column_.addWidget(&Panel2, 1);
  column_.addWidget(&readingLine_);
  Panel1.setFixedHeight(kTopPanelHeight);
  readingLine_.setFixedHeight(readingLineHeight(1));
  inside_.setContentsMargins(0, 0, 0, 0);
  inside_.addWidget(&p2);

  Label1.setGeometry(kYearLabelPlace);
  cb.setGeometry(96, 12, 73, 21);
  Label2.setGeometry(kSittingLabelPlace);
  cm.setGeometry(kMountainListPlace);
  // Each item holds its ROC year; its words are the language's (nameYears).
  for (int year = WindowModel::kFirstYear; year <= WindowModel::kLastYear; ++year) {
    cb.addItem(QString(), year);
  }

  // Each item holds its mountain's character; its words are the language's (nameYears).
  for (const std::string_view name : loshu::kMountainsClockwise)
    cm.addItem(QString(), fromUtf8(name));
  bearingLabel_.setGeometry(kBearingLabelPlace);
  nameYears();
  fitLabels();  // after the lists' words, which the mountain list's width follows
  setTabOrder(&cb, &cm);
  setTabOrder(&cm, &bearing_);
  for (QComboBox* list : {&cb, &cm}) {
    list->setStyle(&listPopupStyle_);
    list->setMaxVisibleItems(kVisibleListItems);
  }
  // The reading from the left, on a second line when it needs one (a bearing's words make it
  // long), cut at its end when it must be, so the period stays in view; the year's AD and 干支
  // at the right.
  readingRow_.setContentsMargins(kReadingMargin, 0, kReadingMargin, 0);
  readingRow_.setSpacing(2 * kReadingMargin);
  readingRow_.addWidget(&Label3, 1);
  readingRow_.addWidget(&era_);
  readingRow_.addWidget(&month_);
  Label3.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label3.setMostLines(kMostReadingLines);
  connect(&Label3, &ElidedLabel::linesChanged, this, &TForm1::fitReadingLine);
  era_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The image's smallest size holds cells of 100 pixels; its panel holds it within its bevel,
  // and so the window as a whole, whose minimum the window manager is told.
  p2.setMinimumSize(3 * kSmallestCell, 3 * kSmallestCell);
  Panel2.setMinimumSize(p2.minimumSize() + QSize(2 * kBevel, 2 * kBevel));

  // Read out by screen readers; each label names its list and takes its keyboard focus.
  Label1.setBuddy(&cb);
  Label2.setBuddy(&cm);
  bearingLabel_.setBuddy(&bearing_);
  setWindowIcon(programIcon());
}

// The window's own words in the language it speaks.
void TForm1::retranslate() {
  Label1.setText(tr("年份"));
  Label2.setText(tr("坐山"));
  bearingLabel_.setText(tr("向度"));
  cb.setAccessibleName(Label1.text());
  cm.setAccessibleName(Label2.text());
  bearing_.setAccessibleName(bearingLabel_.text());
  p2.setAccessibleName(tr("飛星盤"));
}

// The lists in the language's words: the years in its calendar, ROC years in Traditional
// Chinese, as designed, and Gregorian ones in the others; the mountains by their characters,
// and in English with the compass notation and the pinyin beside them ("S1 丙 bǐng").
void TForm1::nameYears() {
  const bool roc = NameOf(translations_.language()).rocYears;
  for (int i = 0; i < cb.count(); ++i) {
    const int year = cb.itemData(i).toInt();
    cb.setItemText(i, QString::number(roc ? year : loshu::GregorianOfRoc(year)));
  }
  const bool english = translations_.language() == Language::English;
  for (int i = 0; i < cm.count(); ++i) {
    const loshu::MountainName& name = loshu::kMountainNames[static_cast<std::size_t>(i)];
    cm.setItemText(i, english ? QStringLiteral("%1 %2 %3")
                                    .arg(fromUtf8(name.compass), fromUtf8(name.character),
                                         fromUtf8(name.pinyin))
                              : fromUtf8(name.character));
  }
}

void TForm1::fitLabels() {
  fitLabel(Label1, kYearLabelPlace, cb);
  // The mountain list widens to the left for longer items, as far as its label, in its own
  // words, leaves room after the year list; the label goes along with it.
  fitListToItems(cm, kMountainListPlace,
                 cb.geometry().right() + 1 + kLabelSpacing + labelWidth(Label2) + kLabelGap);
  fitLabel(Label2, kSittingLabelPlace.translated(cm.x() - kMountainListPlace.x(), 0), cm);
  // The bearing's label stands between the mountain list and its field: where its words need
  // more room than the design leaves there, the field moves right by what is missing, and the
  // panel widens with it.
  const int fieldLeft = std::max(kBearingPlace.left(), cm.geometry().right() + 1 + kLabelSpacing +
                                                           labelWidth(bearingLabel_) + kLabelGap);
  bearing_.setGeometry(kBearingPlace.translated(fieldLeft - kBearingPlace.left(), 0));
  fitLabel(bearingLabel_, kBearingLabelPlace, bearing_);
  Panel1.setMinimumWidth(bearing_.geometry().right() + 1 + kPanelRightMargin);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
    nameYears();
    fitLabels();
    showModel();
  }
  QWidget::changeEvent(event);
}

// The reading's line: one line of the reading high, or as many as it takes.
int TForm1::readingLineHeight(int lines) const {
  return kReadingLineHeight + (lines - 1) * Label3.fontMetrics().lineSpacing();
}

// The window's designed size, its chart's picture 472 x 471, with the reading on `lines` lines.
QSize TForm1::designedSize(int lines) const {
  return kDesignedClientSize + QSize(0, caseMenus_.height() - kMenuBarHeight +
                                            readingLineHeight(lines) - kReadingLineHeight);
}

// The reading's line grows by a line when the reading needs it. A window at its designed size
// grows with it, keeping the chart's picture at 472 x 471; any other size gives the line's room
// from the chart.
void TForm1::fitReadingLine(int lines) {
  const int was = readingLine_.minimumHeight();
  const int now = readingLineHeight(lines);
  if (now == was) return;
  const bool designed = size() == designedSize(lines) - QSize(0, now - was);
  readingLine_.setFixedHeight(now);
  if (designed && !isMaximized() && !isFullScreen()) resize(designedSize(lines));
}

// At the designed size in the middle of the screen, and never larger than the screens.
void TForm1::fitToScreens() {
  // Laid out first, so that the reading knows the lines it takes at the designed width.
  resize(designedSize(1));
  column_.activate();
  readingRow_.activate();  // the reading line's own layout, which a hidden window leaves undone
  Label3.elide();
  readingLine_.setFixedHeight(readingLineHeight(Label3.lines()));
  resize(designedSize(Label3.lines()));
  fitMaximumToScreens();
  for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    watchScreen(screen);
    fitMaximumToScreens();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TForm1::fitMaximumToScreens);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

// No larger than all the screens together: every pixel beyond costs memory and shows nothing.
// Screens come, go and change size while the program runs.
void TForm1::fitMaximumToScreens() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setMaximumSize(screen->virtualSize());
  }
}

void TForm1::watchScreen(QScreen* screen) {
  connect(screen, &QScreen::virtualGeometryChanged, this, &TForm1::fitMaximumToScreens);
}

TForm1::~TForm1() = default;

// Without a window manager an X client can give the window any size, past its maximum; it is
// brought back, before its backing store grows to that size.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize bounded = event->size().boundedTo(maximumSize());
  if (bounded != event->size()) resize(bounded);
}

// Every edit goes to the model, and every change of the model shows: a choice shows at once,
// the repaint it asks for redrawing the chart.
void TForm1::connectEdits() {
  connect(&model_, &WindowModel::changed, this, &TForm1::showModel);
  connect(&cb, &QComboBox::currentIndexChanged, this, [this] {
    bool isNumber = false;
    const int year = cb.currentData().toInt(&isNumber);
    model_.chooseYear(isNumber ? std::optional<int>(year) : std::nullopt);
  });
  connect(&cm, &QComboBox::currentIndexChanged, this,
          [this] { model_.chooseSitting(cm.currentData().toString().toStdString()); });
  connect(&bearing_, &BearingField::bearingEntered, &model_, &WindowModel::chooseFacingBearing);
  connect(&chartMenu_, &ChartMenu::periodChosen, &model_, &WindowModel::choosePeriod);
  connect(&chartMenu_, &ChartMenu::replacementChosen, &model_, &WindowModel::chooseReplacement);
  connect(&chartMenu_, &ChartMenu::monthMarkChosen, &model_, &WindowModel::markMonth);
  connect(&chartMenu_, &ChartMenu::afflictionMarkChosen, &model_, &WindowModel::markAfflictions);
  connect(&chartMenu_, &ChartMenu::builtDateRequested, this, &TForm1::askBuiltDate);
  connect(&p2, &ChartImage::aboutToPaint, this, &TForm1::b1Click);
  connect(&chartMenu_, &ChartMenu::copyRequested, &actions_, &ChartActions::copyChart);
  connect(&chartMenu_, &ChartMenu::saveRequested, &actions_, &ChartActions::askAndSave);
  connect(&chartMenu_, &ChartMenu::printRequested, &actions_, &ChartActions::askAndPrint);
  // Each palace's reading where the mouse is, and the stars of this day and hour by the reading.
  p2.setToolTipAt([this](QPoint pos) { return palaceToolTip(pos); });
  Label3.setNote([this] { return readingNote(clock_.now(), clock_.zone()); });
}

// The model has preselected the flying year of now (it turns at 立春, about 4 February: the
// weeks before it still belong to the year before, whose stars are in force) and "丙".
void TForm1::FormCreate() { showModel(); }

void TForm1::showModel() {
  const std::optional<loshu::ChartChoice>& choice = model_.choice();
  const loshu::BuildingInputs& building = model_.building();
  {
    const QSignalBlocker quietYears(cb);  // shown, not chosen
    const QSignalBlocker quietMountains(cm);
    const std::optional<int> year = model_.year();
    cb.setCurrentIndex(year ? cb.findData(*year) : -1);  // -1: no selection
    cm.setCurrentIndex(cm.findData(fromUtf8(building.sitting)));
  }
  bearing_.showFacing(building.bearing ? std::optional<double>(building.bearing->facingDegrees)
                                       : std::nullopt);
  const loshu::ChartOptions options = choice ? choice->options : loshu::ChartOptions{};
  chartMenu_.showOptions(options, model_.marksMonth(), choice && choice->moment);
  chartMenu_.setChartActionsEnabled(choice.has_value());
  caseMenus_.setChartActionsEnabled(choice.has_value());
  if (choice) {
    Label3.setFullText(readingOf(*choice, *model_.chart()));
    const QString description = fromUtf8(loshu::Describe(*model_.cast(), translatedTerms()));
    // A screen reader hears of a change only when there is one.
    if (p2.accessibleDescription() != description) p2.setAccessibleDescription(description);
  } else {
    Label3.setFullText(tr("請選擇年份"));
    p2.setAccessibleDescription(QString());
  }
  era_.setText(choice ? eraOf(choice->year) : QString());
  const std::optional<loshu::SolarMonth>& month = model_.lookedAtMonth();
  month_.setText(month ? monthOf(*month, model_.caseZone()) : QString());
  month_.setVisible(!month_.text().isEmpty());
  p2.update();
}

void TForm1::chooseFacingBearing(std::optional<double> degrees) {
  model_.chooseFacingBearing(degrees);
}

// A window-modal dialog, opened and left: its answer comes back through accepted. It starts
// from the building's date, else from today.
void TForm1::askBuiltDate() {
  if (!builtDialog_) {
    builtDialog_.emplace(this);
    connect(&*builtDialog_, &QDialog::accepted, this,
            [this] { model_.chooseBuilt(builtDialog_->date()); });
  }
  builtDialog_->setDate(model_.builtDate().value_or(clock_.now().date()));
  builtDialog_->open();
}

QSize TForm1::pictureSize() const {
  const QScreen* screen = p2.screen();
  return screen ? p2.size().boundedTo(screen->size()) : p2.size();
}

void TForm1::b1Click() {
  // The picture follows the image: made anew, white, whenever the image's size or pixel
  // density has changed, so no part of an older chart can stay in view.
  const QSize size = pictureSize();
  const std::optional<loshu::CastChart>& cast = model_.cast();
  p2.picture().fit(size, p2.devicePixelRatioF());
  p2.picture().paint([&](loshu::ChartSurface& surface) {
    if (cast) {
      LoPan = loshu::Redraw(surface, *cast, size.width(), size.height(), translatedTerms());
    } else {
      loshu::ClearPicture(surface, size.width(), size.height());
    }
  });
  if (!cast) {
    reportBadYear(cb.currentText());
    return;
  }
  yearReported_ = false;
}

// The platform's standard report of a failed conversion, once until a year is picked (every
// paint fails the same way, the one after closing the report too). A modal box opened inside
// a paint would re-enter painting, so it opens once the paint is over.
void TForm1::reportBadYear(const QString& yearText) {
  if (yearReported_) return;
  yearReported_ = true;
  const QString message = notAnIntegerMessage(yearText);
  QMetaObject::invokeMethod(
      this,
      [this, message] {
        if (!yearReport_) {
          yearReport_.emplace(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                              QMessageBox::Ok, this);
        }
        yearReport_->setText(message);
        yearReport_->open();
      },
      Qt::QueuedConnection);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse opens it on the chart; a request from the keyboard, where the platform sends
  // one, at the chart.
  if (event->reason() == QContextMenuEvent::Mouse &&
      (!p2.isVisible() || !p2.rect().contains(p2.mapFromGlobal(event->globalPos())))) {
    event->ignore();
    return;
  }
  const QPoint at = event->reason() == QContextMenuEvent::Mouse
                        ? event->globalPos()
                        : p2.mapToGlobal(p2.rect().center());
  openChartMenu(at);
}

void TForm1::openChartMenu(QPoint globalPos) { chartMenu_.popup(globalPos); }

void TForm1::closeEvent(QCloseEvent* event) {
  if (!caseMenus_.mayClose()) event->ignore();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!CaseMenuBar::caseFileIn(*event->mimeData()).isEmpty() ||
      !planFileIn(*event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void TForm1::dropEvent(QDropEvent* event) {
  if (const QString path = CaseMenuBar::caseFileIn(*event->mimeData()); !path.isEmpty()) {
    event->acceptProposedAction();
    caseMenus_.openCase(path);
  } else if (const QString plan = planFileIn(*event->mimeData()); !plan.isEmpty()) {
    if (views_.addPlanFile(plan)) event->acceptProposedAction();
  }
}

QString TForm1::palaceToolTip(QPoint pos) const {
  const TLoPan* cast = model_.chart();
  if (!cast) return {};
  const QSize size = pictureSize();
  const int palaceNo = loshu::PalaceAt(loshu::LayoutFor(size.width(), size.height()), pos.x(),
                                       pos.y(), cast->Turned, cast->SittingPalace());
  if (palaceNo == 0) return {};
  const std::string reading = loshu::PalaceReadingOf(*cast, palaceNo, translatedTerms());
  if (reading.empty()) return {};
  QString tip = shownTerm(loshu::Palace(palaceNo).name) + tr("宮：") + fromUtf8(reading);
  // Then its pairs, remedy and afflictions, and what it is for the open case's occupants.
  const std::optional<ClientCase>& shown = model_.document().clientCase();
  const std::vector<loshu::Occupant> occupants =
      shown ? occupantsOf(*shown, model_.caseZone()) : std::vector<loshu::Occupant>{};
  for (const std::string& note :
       loshu::PalaceNotesOf(*cast, palaceNo, occupants, translatedTerms())) {
    tip += QLatin1Char('\n') + fromUtf8(note);
  }
  return tip;
}

QString TForm1::readingNote(const QDateTime& now, const QTimeZone& zone) const {
  const loshu::UtcSeconds utc = utcOf(now);
  const std::optional<loshu::ChartChoice>& choice = model_.choice();
  if (!choice || loshu::FlyingYearAt(utc) != choice->year || !loshu::InCalendarRange(utc)) {
    return {};
  }
  const loshu::MomentStars stars = loshu::MomentStarsOf({utc, offsetOf(zone), true});
  const loshu::DayStar& day = stars.day;
  const loshu::HourStar& hour = *stars.hour;
  // The hour by its branch as the calendar names it ("子時"), not as the mountain 子.
  return tr("今日 %1 日星%2 %3；%4 %5 時星%6 %7")
      .arg(shownTerm(day.ganzhi.Name()))
      .arg(day.star)
      .arg(shownTerm(loshu::DunName(day.dun)))
      .arg(shownTerm(std::string(loshu::kBranches[static_cast<std::size_t>(hour.branch)]) + "時"))
      .arg(shownTerm(hour.ganzhi.Name()))
      .arg(hour.star)
      .arg(shownTerm(loshu::DunName(hour.dun)));
}
