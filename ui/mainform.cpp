#include "mainform.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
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

#include "ChartExport.h"
#include "ChartFont.h"
#include "ChartReading.h"
#include "ChartSquare.h"
#include "DayFormats.h"
#include "FlyingCalendar.h"
#include "Formats.h"
#include "Ganzhi.h"
#include "Layout.h"
#include "Messages.h"
#include "Moments.h"
#include "Outputs.h"
#include "Patterns.h"
#include "Readings.h"
#include "Redraw.h"
#include "RocYear.h"
#include "SafeFile.h"
#include "Utf8.h"

namespace {

constexpr int kFirstYear = 60;  // ROC years offered, to the last one drawn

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
constexpr QRect kBearingLabelPlace(334, 16, 33, 13);
constexpr QRect kBearingPlace(362, 12, 76, 21);
constexpr int kReadingMargin = 6;
constexpr int kSmallestCell = 100;
// The lists drop down as scrolling lists of this many rows, not as a column over the screen.
constexpr int kVisibleListItems = 15;

// The ROC year's Gregorian year and its name in the sexagenary cycle: "2026 丙午".
QString eraOf(int rocYear) {
  const int gregorian = loshu::GregorianOfRoc(rocYear);
  return QStringLiteral("%1 %2").arg(gregorian).arg(fromUtf8(loshu::YearGanzhi(gregorian).Name()));
}

// A raised panel in the theme's button colour, which it follows when the theme changes.
void makePanel(QFrame& panel) {
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(kBevel);
  panel.setBackgroundRole(QPalette::Button);
  panel.setAutoFillBackground(true);
}

}  // namespace

TForm1::TForm1(QDateTime moment, QTimeZone zone, QWidget* parent)
    : QWidget(parent),
      Panel1(this),
      Label1(QStringLiteral("年份"), &Panel1),
      cb(&Panel1),
      Label2(QStringLiteral("坐山"), &Panel1),
      cm(&Panel1),
      bearingLabel_(QStringLiteral("向度"), &Panel1),
      bearing_(&Panel1),
      readingLine_(this),
      Label3(&readingLine_),
      era_(&readingLine_),
      month_(&readingLine_),
      Panel2(QStringLiteral("Panel2"), this),
      p2(&Panel2),
      zone_(std::move(zone)),
      opened_(std::move(moment)) {
  sinceOpened_.start();
  setWindowTitle(QStringLiteral("挨星"));
  setFont(chartFont());
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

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
  // Taller where the style's menus are, so the chart keeps its designed size below it.
  caseMenus_.setFixedHeight(std::max(kMenuBarHeight, caseMenus_.sizeHint().height()));
  column_.addWidget(&Panel1);
  column_.addWidget(&Panel2, 1);
  column_.addWidget(&readingLine_);
  Panel1.setFixedHeight(kTopPanelHeight);
  readingLine_.setFixedHeight(kReadingLineHeight);
  inside_.setContentsMargins(0, 0, 0, 0);
  inside_.addWidget(&p2);

  Label1.setGeometry(67, 16, 33, 13);
  cb.setGeometry(96, 12, 73, 21);
  Label2.setGeometry(220, 16, 33, 13);
  cm.setGeometry(248, 12, 73, 21);
  for (int year = kFirstYear; year <= loshu::kLastRocYear; ++year) {
    cb.addItem(QString::number(year));
  }
  for (const std::string_view name : loshu::kMountainsClockwise) cm.addItem(fromUtf8(name));
  bearingLabel_.setGeometry(kBearingLabelPlace);
  bearing_.setGeometry(kBearingPlace);
  setTabOrder(&cb, &cm);
  setTabOrder(&cm, &bearing_);
  for (QComboBox* list : {&cb, &cm}) {
    list->setStyle(&listPopupStyle_);
    list->setMaxVisibleItems(kVisibleListItems);
  }
  Panel1.setMinimumWidth(bearing_.geometry().right() + 1 + kPanelRightMargin);
  // The reading from the left, cut at its end when it must be, so the period stays in view;
  // the year's AD and 干支 at the right.
  readingRow_.setContentsMargins(kReadingMargin, 0, kReadingMargin, 0);
  readingRow_.setSpacing(2 * kReadingMargin);
  readingRow_.addWidget(&Label3, 1);
  readingRow_.addWidget(&era_);
  readingRow_.addWidget(&month_);
  Label3.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  era_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The image's smallest size holds cells of 100 pixels; its panel holds it within its bevel,
  // and so the window as a whole, whose minimum the window manager is told.
  p2.setMinimumSize(3 * kSmallestCell, 3 * kSmallestCell);
  Panel2.setMinimumSize(p2.minimumSize() + QSize(2 * kBevel, 2 * kBevel));

  // Read out by screen readers; each label names its list and takes its keyboard focus.
  Label1.setBuddy(&cb);
  Label2.setBuddy(&cm);
  bearingLabel_.setBuddy(&bearing_);
  cb.setAccessibleName(Label1.text());
  cm.setAccessibleName(Label2.text());
  bearing_.setAccessibleName(bearingLabel_.text());
  p2.setAccessibleName(QStringLiteral("飛星盤"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/flystar.svg")));

  FormCreate(opened_);
  choiceChanged();
  // Each palace's reading where the mouse is, and the stars of this day and hour by the reading.
  p2.setToolTipAt([this](QPoint pos) { return palaceToolTip(pos); });
  Label3.setNote(
      [this] { return readingNote(QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone()); });

  // A choice shows at once: it changes the chart, and the repaint it asks for redraws it.
  connect(&cb, &QComboBox::currentIndexChanged, this, &TForm1::choiceChanged);
  connect(&cm, &QComboBox::currentIndexChanged, this, &TForm1::sittingPicked);
  connect(&bearing_, &BearingField::bearingEdited, this, &TForm1::bearingEdited);
  connect(&chartMenu_, &ChartMenu::periodChosen, this, [this] { built_.reset(); });
  connect(&chartMenu_, &ChartMenu::builtDateRequested, this, &TForm1::askBuiltDate);
  connect(&chartMenu_, &ChartMenu::optionsChanged, this, &TForm1::choiceChanged);
  connect(&p2, &ChartImage::aboutToPaint, this, &TForm1::b1Click);
  connect(&chartMenu_, &ChartMenu::copyRequested, this, &TForm1::copyChart);
  connect(&chartMenu_, &ChartMenu::saveRequested, this, &TForm1::askAndSave);
  connect(&chartMenu_, &ChartMenu::printRequested, this, &TForm1::askAndPrint);
  connect(&caseMenus_, &CaseMenuBar::choiceToShow, this, &TForm1::showChoice);
  monthEnds_.setSingleShot(true);
  monthEnds_.setTimerType(Qt::VeryCoarseTimer);  // to the second, which is all now() counts
  connect(&monthEnds_, &QTimer::timeout, this, &TForm1::choiceChanged);
  setAcceptDrops(true);
  // The keyboard's ways to the menu, wherever the focus is.
  for (QShortcut* key : {&menuKey_, &shiftF10_}) {
    connect(key, &QShortcut::activated, this,
            [this] { openChartMenu(p2.mapToGlobal(p2.rect().center())); });
  }

  resize(kDesignedClientSize + QSize(0, caseMenus_.height() - kMenuBarHeight));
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

// The flying year turns at 立春, about 4 February: the weeks before it still belong to the
// year before, whose stars are the ones in force (a Gregorian year would show the next year's).
void TForm1::FormCreate(const QDateTime& now) {
  const loshu::UtcSeconds utc = utcOf(now);
  const QString rocYear =
      loshu::InCalendarRange(utc) ? QString::number(loshu::FlyingDateOf(utc).year) : QString();
  cb.setCurrentIndex(rocYear.isEmpty() ? -1 : cb.findText(rocYear));  // -1: no selection
  cm.setCurrentIndex(cm.findText(fromUtf8(loshu::kDefaultSitting)));
}

void TForm1::choiceChanged() {
  std::optional<loshu::UtcSeconds> monthEnds;
  bool isNumber = false;
  const int year = cb.currentText().toInt(&isNumber);
  if (isNumber) {
    const loshu::ChartOptions options = chartMenu_.options();
    loshu::ChartChoice choice{year, cm.currentText().toStdString(), options};
    if (const auto& bearing = bearing_.reading()) {
      loshu::ChooseBearing(choice, *bearing);
      choice.options.replacement = options.replacement;  // as the bearing set it, or a hand since
    }
    if (built_) loshu::ChooseBuilt(choice, *built_);
    // The moment now is looked at on its own flying year's chart, which can mark its month.
    if (const loshu::UtcSeconds at = now(); loshu::InCalendarRange(at)) {
      if (const loshu::FlyingDate today = loshu::FlyingDateOf(at); today.year == year) {
        loshu::ChooseMoment(choice, at);
        if (chartMenu_.marksMonth()) choice.options.markedMonth = today.month.number;
        monthEnds = today.month.until;
      }
    }
    choice_ = caseMenus_.recordChoice(std::move(choice));
    cast_ = std::make_unique<const loshu::CastChart>(*choice_);
    showReading(readingOf(*choice_, cast_->chart()),
                fromUtf8(loshu::Describe(*choice_, cast_->chart())));
  } else {
    choice_.reset();
    cast_.reset();
    showReading(QStringLiteral("請選擇年份"), QString());
  }
  chartMenu_.setChartActionsEnabled(choice_.has_value());
  caseMenus_.setChartActionsEnabled(choice_.has_value());
  chartMenu_.setMonthMarkEnabled(choice_ && choice_->moment);
  era_.setText(choice_ ? eraOf(choice_->year) : QString());
  month_.setText(choice_ ? monthOf(*choice_, zone_) : QString());
  month_.setVisible(!month_.text().isEmpty());
  p2.update();
  waitForMonthEnd(monthEnds);
}

// A second past the 節, since now() counts whole seconds; a long wait is cut to a day and
// taken again, as a timer's interval holds under 25 days.
void TForm1::waitForMonthEnd(std::optional<loshu::UtcSeconds> end) {
  if (!end) {
    monthEnds_.stop();
    return;
  }
  constexpr std::int64_t kLongestWaitMs = 24 * 3600 * 1000;
  const std::int64_t waitMs = (*end - now() + 1) * 1000;
  monthEnds_.start(static_cast<int>(std::clamp<std::int64_t>(waitMs, 0, kLongestWaitMs)));
}

void TForm1::sittingPicked() {
  bearing_.setFacing(std::nullopt);
  choiceChanged();
}

void TForm1::bearingEdited() {
  if (const auto& bearing = bearing_.reading()) {
    {
      const QSignalBlocker quiet(&cm);  // not a mountain picked by hand
      cm.setCurrentIndex(cm.findText(fromUtf8(bearing->mountain)));
    }
    chartMenu_.showReplacement(bearing->replacement);
  }
  choiceChanged();
}

void TForm1::chooseFacingBearing(std::optional<double> degrees) {
  bearing_.setFacing(degrees);
  bearingEdited();
}

bool TForm1::chooseBuilt(QDate date) {
  if (!date.isValid()) return false;
  const loshu::UtcSeconds utc = utcOf(QDateTime(date, QTime(0, 0), zone_));
  if (!loshu::InCalendarRange(utc)) return false;
  built_ = utc;
  chartMenu_.showPeriod(loshu::NatalPeriodOf(utc));
  choiceChanged();
  return true;
}

// A window-modal dialog, opened and left: its answer comes back through accepted.
void TForm1::askBuiltDate() {
  if (!builtDialog_) {
    builtDialog_.emplace(this);
    connect(&*builtDialog_, &QDialog::accepted, this,
            [this] { chooseBuilt(builtDialog_->date()); });
  }
  builtDialog_->setDate(built_ ? localOf(*built_, zone_).date() : localOf(now(), zone_).date());
  builtDialog_->open();
}

loshu::UtcSeconds TForm1::now() const { return utcOf(opened_) + sinceOpened_.elapsed() / 1000; }

QSize TForm1::pictureSize() const {
  const QScreen* screen = p2.screen();
  return screen ? p2.size().boundedTo(screen->size()) : p2.size();
}

void TForm1::b1Click() {
  // The picture follows the image: made anew, white, whenever the image's size or pixel
  // density has changed, so no part of an older chart can stay in view.
  const QSize size = pictureSize();
  p2.picture().fit(size, p2.devicePixelRatioF());
  p2.picture().paint([&](loshu::ChartSurface& surface) {
    if (choice_) {
      LoPan =
          std::make_unique<TLoPan>(loshu::Redraw(surface, *choice_, size.width(), size.height()));
    } else {
      loshu::ClearPicture(surface, size.width(), size.height());
    }
  });
  if (!choice_) {
    reportBadYear(cb.currentText());
    return;
  }
  yearReported_ = false;
}

// The period in use and the chart's patterns above it, and the whole chart in words for a
// screen reader, which hears of a change only when there is one.
void TForm1::showReading(const QString& reading, const QString& description) {
  Label3.setFullText(reading);
  if (p2.accessibleDescription() != description) p2.setAccessibleDescription(description);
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
      !p2.rect().contains(p2.mapFromGlobal(event->globalPos()))) {
    event->ignore();
    return;
  }
  const QPoint at = event->reason() == QContextMenuEvent::Mouse
                        ? event->globalPos()
                        : p2.mapToGlobal(p2.rect().center());
  openChartMenu(at);
}

void TForm1::openChartMenu(QPoint globalPos) { chartMenu_.popup(globalPos); }

void TForm1::showChoice(const loshu::ChartChoice& choice) {
  {
    const QSignalBlocker quietYears(cb);
    const QSignalBlocker quietMountains(cm);
    cb.setCurrentIndex(cb.findText(QString::number(choice.year)));
    cm.setCurrentIndex(cm.findText(fromUtf8(choice.sitting)));
    chartMenu_.setOptions(choice.options);
  }
  choiceChanged();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!caseMenus_.mayClose()) event->ignore();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!CaseMenuBar::caseFileIn(*event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = CaseMenuBar::caseFileIn(*event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  caseMenus_.openCase(path);
}

// The chart as the screen shows it, at its device pixels, without the window's white margins:
// what copy and save both give. The picture is redrawn first, so that it is the chart chosen
// even where the window has not painted since (hidden, or minimised).
QImage TForm1::shownChart() {
  b1Click();
  return chartSquareOf(p2.picture().image());
}

// The chart's square of the picture, in logical pixels: what vector files and pages are laid
// out at, the same whatever the window's shape.
QSize TForm1::chartSize() const { return chartSquare(pictureSize()).size(); }

void TForm1::copyChart() {
  if (!cast_) return;
  auto data = std::make_unique<QMimeData>();
  data->setImageData(shownChart());
  data->setText(fromUtf8(loshu::PlainText(*choice_, cast_->chart())));
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it now
}

// Written through SafeFile, as every file: a regular file whole or not at all, a device or a
// pipe straight into.
QString TForm1::saveChart(const QString& path, const QString& format) {
  const OutputKind* kind = outputNamed(format);
  if (!choice_) return QStringLiteral("no year is selected");
  if (!kind || kind->filter.empty()) return QStringLiteral("'%1' is not a format").arg(format);
  const auto write = [&](QIODevice& out) {
    if (kind->format == OutputFormat::Png) return writePngImage(out, shownChart());
    return kind->write(out, loshu::ChartSeries::Of(*choice_), chartSize());
  };
  const std::optional<WriteFailure> failure = writeSafelyOrSayWhy(path, write);
  return failure ? failure->reason : QString();
}

// A suffix typed in the name chooses the format; else the dialog's file type does (saveTarget).
void TForm1::askAndSave() {
  if (!choice_) return;
  QStringList filters;
  for (const OutputKind& kind : kOutputs) {
    if (!kind.filter.empty()) filters << fromUtf8(kind.filter);
  }
  QString selected = filters.front();
  const QString suggested =
      QStringLiteral("挨星-%1-%2.png").arg(choice_->year).arg(fromUtf8(choice_->sitting));
  const QString typed = QFileDialog::getSaveFileName(this, QStringLiteral("另存新檔"), suggested,
                                                     filters.join(QStringLiteral(";;")), &selected);
  if (typed.isEmpty()) return;
  const SaveTarget target = saveTarget(typed, selected);
  const QString failure = saveChart(target.path, fromUtf8(target.kind->name));
  if (!failure.isEmpty()) {
    QMessageBox::warning(
        this, QStringLiteral("另存新檔"),
        QStringLiteral("無法儲存 %1：%2").arg(QDir::toNativeSeparators(target.path), failure));
  }
}

// A page printed to a PDF file is written by the one PDF writer, which names the characters
// right (QtWorkarounds), on the paper chosen; a printer gets the same pages through QPainter.
QString TForm1::printChart(QPrinter& printer) {
  if (!choice_) return QStringLiteral("no year is selected");
  const loshu::ChartSeries charts = loshu::ChartSeries::Of(*choice_);
  const QString file = printer.outputFileName();
  if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
    const QPageLayout layout = printer.pageLayout();
    const auto write = [&](QIODevice& out) { return writePdf(out, charts, chartSize(), layout); };
    const std::optional<WriteFailure> failure = writeSafelyOrSayWhy(file, write);
    return failure ? failure->reason : QString();
  }
  QPainter painter;
  if (!painter.begin(&printer)) return QStringLiteral("the printer did not take the job");
  paintPages(painter, printer, charts, chartSize());
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    return QStringLiteral("the printer reported an error");
  }
  return {};
}

void TForm1::askAndPrint() {
  if (!choice_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(chartTitle(*choice_));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString failure = printChart(printer);
  if (!failure.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("列印"), QStringLiteral("無法列印：%1").arg(failure));
  }
}

QString TForm1::palaceToolTip(QPoint pos) const {
  if (!cast_) return {};
  const QSize size = pictureSize();
  const int palaceNo =
      loshu::PalaceAt(loshu::LayoutFor(size.width(), size.height()), pos.x(), pos.y());
  if (palaceNo == 0) return {};
  const std::string reading = loshu::PalaceReadingOf(cast_->chart(), palaceNo);
  if (reading.empty()) return {};
  return fromUtf8(loshu::Palace(palaceNo).name) + QStringLiteral("宮：") + fromUtf8(reading);
}

QString TForm1::readingNote(const QDateTime& now, const QTimeZone& zone) const {
  const loshu::UtcSeconds utc = utcOf(now);
  if (!choice_ || !loshu::InCalendarRange(utc) || loshu::FlyingDateOf(utc).year != choice_->year) {
    return {};
  }
  const loshu::MomentStars stars = loshu::MomentStarsOf({utc, offsetOf(zone), true});
  const loshu::DayStar& day = stars.day;
  const loshu::HourStar& hour = *stars.hour;
  return QStringLiteral("今日 %1 日星%2 %3；%4時 %5 時星%6 %7")
      .arg(fromUtf8(day.ganzhi.Name()))
      .arg(day.star)
      .arg(fromUtf8(loshu::DunName(day.dun)))
      .arg(fromUtf8(loshu::kBranches[static_cast<std::size_t>(hour.branch)]))
      .arg(fromUtf8(hour.ganzhi.Name()))
      .arg(hour.star)
      .arg(fromUtf8(loshu::DunName(hour.dun)));
}
