#include "mainform.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string_view>

#include "ChartFont.h"
#include "Formats.h"
#include "Ganzhi.h"
#include "Patterns.h"
#include "Redraw.h"
#include "RocYear.h"
#include "Utf8.h"

namespace {

constexpr int kFirstYear = 60;  // ROC years offered, to the last one drawn

constexpr std::string_view kPreselectedMountain = "丙";

constexpr int kTopPanelHeight = 41;
constexpr int kReadingLineHeight = 22;
constexpr int kBevel = 1;
// The chart's picture is 472 x 471 at the designed size, inside its panel's bevel.
constexpr QSize kDesignedClientSize(474, kTopPanelHeight + 473 + kReadingLineHeight);
// The smallest window keeps the top panel's controls whole, with a margin right of the
// mountain list, and cells of 100 pixels, where the chart's texts still stand apart.
constexpr int kPanelRightMargin = 12;
constexpr int kReadingMargin = 6;
constexpr int kSmallestCell = 100;
// The lists drop down as scrolling lists of this many rows, not as a column over the screen.
constexpr int kVisibleListItems = 15;

// The kinds of file the chart is saved as: the file dialog's filter, the suffix, and how.
struct FileKind {
  const char* filter;
  const char* suffix;
  bool (*write)(QIODevice& out, const ChartChoice& chart, QSize size);
};
constexpr std::array<FileKind, 3> kFileKinds{{
    {"PNG (*.png)", "png", writePng},
    {"SVG (*.svg)", "svg", writeSvg},
    {"PDF (*.pdf)", "pdf",
     [](QIODevice& out, const ChartChoice& chart, QSize size) {
       return writePdf(out, {chart}, size);
     }},
}};

const FileKind* fileKindOf(const QString& suffix) {
  const auto kind = std::find_if(kFileKinds.begin(), kFileKinds.end(), [&](const FileKind& k) {
    return suffix == QLatin1String(k.suffix);
  });
  return kind == kFileKinds.end() ? nullptr : &*kind;
}

// A raised panel in the theme's button colour, which it follows when the theme changes.
// The ROC year's Gregorian year and its name in the sexagenary cycle: "2026 丙午".
QString eraOf(int rocYear) {
  const int gregorian = loshu::GregorianOfRoc(rocYear);
  return QStringLiteral("%1 %2").arg(gregorian).arg(fromUtf8(loshu::YearGanzhi(gregorian).Name()));
}

void makePanel(QFrame& panel) {
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(kBevel);
  panel.setBackgroundRole(QPalette::Button);
  panel.setAutoFillBackground(true);
}

}  // namespace

TForm1::TForm1(QDate today, QWidget* parent)
    : QWidget(parent),
      Panel1(this),
      Label1(QStringLiteral("年份"), &Panel1),
      cb(&Panel1),
      Label2(QStringLiteral("坐山"), &Panel1),
      cm(&Panel1),
      readingLine_(this),
      Label3(&readingLine_),
      era_(&readingLine_),
      Panel2(QStringLiteral("Panel2"), this),
      p2(&Panel2) {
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
      {&era_, "era"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  // The top panel across the top, the reading's line across the bottom and the chart's panel
  // filling the rest. The labels and lists keep their places in the top panel.
  column_.setContentsMargins(0, 0, 0, 0);
  column_.setSpacing(0);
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
  setTabOrder(&cb, &cm);
  for (QComboBox* list : {&cb, &cm}) {
    list->setStyle(&listPopupStyle_);
    list->setMaxVisibleItems(kVisibleListItems);
  }
  Panel1.setMinimumWidth(cm.geometry().right() + 1 + kPanelRightMargin);
  // The reading from the left, cut at its end when it must be, so the period stays in view;
  // the year's AD and 干支 at the right.
  readingRow_.setContentsMargins(kReadingMargin, 0, kReadingMargin, 0);
  readingRow_.setSpacing(2 * kReadingMargin);
  readingRow_.addWidget(&Label3, 1);
  readingRow_.addWidget(&era_);
  Label3.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  era_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The image's smallest size holds cells of 100 pixels; its panel holds it within its bevel,
  // and so the window as a whole, whose minimum the window manager is told.
  p2.setMinimumSize(3 * kSmallestCell, 3 * kSmallestCell);
  Panel2.setMinimumSize(p2.minimumSize() + QSize(2 * kBevel, 2 * kBevel));

  // Read out by screen readers; each label names its list and takes its keyboard focus.
  Label1.setBuddy(&cb);
  Label2.setBuddy(&cm);
  cb.setAccessibleName(Label1.text());
  cm.setAccessibleName(Label2.text());
  p2.setAccessibleName(QStringLiteral("飛星盤"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/flystar.svg")));

  FormCreate(today);

  // A choice the user makes shows at once: the repaint it asks for redraws the chart.
  connect(&cb, &QComboBox::activated, &p2, qOverload<>(&QWidget::update));
  connect(&cm, &QComboBox::activated, &p2, qOverload<>(&QWidget::update));
  connect(&p2, &ChartImage::aboutToPaint, this, &TForm1::b1Click);
  connect(&chartMenu_, &ChartMenu::optionsChanged, &p2, qOverload<>(&QWidget::update));
  connect(&chartMenu_, &ChartMenu::copyRequested, this, &TForm1::copyChart);
  connect(&chartMenu_, &ChartMenu::saveRequested, this, &TForm1::askAndSave);
  connect(&chartMenu_, &ChartMenu::printRequested, this, &TForm1::askAndPrint);
  // The keyboard's ways to the menu, wherever the focus is.
  for (QShortcut* key : {&menuKey_, &shiftF10_}) {
    connect(key, &QShortcut::activated, this,
            [this] { openChartMenu(p2.mapToGlobal(p2.rect().center())); });
  }

  resize(kDesignedClientSize);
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

// Selecting from code raises no change event; the first chart comes with the first paint.
void TForm1::FormCreate(QDate today) {
  const int rocYear = today.year() - loshu::kRocOffset;
  cb.setCurrentIndex(cb.findText(QString::number(rocYear)));  // -1, no selection, when absent
  cm.setCurrentIndex(cm.findText(fromUtf8(kPreselectedMountain)));
}

QSize TForm1::pictureSize() const {
  const QScreen* screen = p2.screen();
  return screen ? p2.size().boundedTo(screen->size()) : p2.size();
}

void TForm1::b1Click() {
  // The picture follows the image: made anew, white, whenever the image's size or pixel
  // density has changed, so no part of an older chart can stay in view.
  const QSize size = pictureSize();
  p2.picture().fit(size, p2.devicePixelRatioF());

  const std::optional<ChartChoice> chosen = choice();
  p2.picture().paint([&](loshu::ChartSurface& surface) {
    if (!chosen) {
      loshu::ClearPicture(surface, size.width(), size.height());
      return;
    }
    LoPan = std::make_unique<TLoPan>(loshu::Redraw(surface, chosen->year, chosen->sitting,
                                                   size.width(), size.height(), chosen->options));
  });
  chartMenu_.setChartActionsEnabled(chosen.has_value());
  era_.setText(chosen ? eraOf(chosen->year) : QString());
  if (!chosen) {
    showReading(QStringLiteral("請選擇年份"), QString());
    reportBadYear(cb.currentText());
    return;
  }
  yearReported_ = false;
  showReading(fromUtf8(loshu::ReadingOf(*LoPan)), fromUtf8(loshu::Describe(*LoPan)));
}

// The period in use and the chart's patterns above it, and the whole chart in words for a
// screen reader. Every paint redraws, but a screen reader hears of a change only when there is
// one.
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
  const QString message = QStringLiteral("'%1' is not a valid integer value.").arg(yearText);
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

std::optional<ChartChoice> TForm1::choice() const {
  bool isNumber = false;
  const int year = cb.currentText().toInt(&isNumber);
  if (!isNumber) return std::nullopt;
  return ChartChoice{year, cm.currentText().toStdString(), chartMenu_.options()};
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

void TForm1::copyChart() {
  if (!LoPan || !choice()) return;
  auto data = std::make_unique<QMimeData>();
  data->setImageData(p2.picture().image());
  data->setText(fromUtf8(loshu::PlainText(*LoPan)));
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it now
}

bool TForm1::saveChart(const QString& path, const QString& format) {
  const std::optional<ChartChoice> chart = choice();
  const FileKind* kind = fileKindOf(format);
  if (!chart || !kind) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!kind->write(file, *chart, pictureSize())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// The file dialog's filter chooses the format; a name without that format's suffix gets it.
void TForm1::askAndSave() {
  const std::optional<ChartChoice> chart = choice();
  if (!chart) return;
  QStringList filters;
  for (const FileKind& kind : kFileKinds) filters << QString::fromLatin1(kind.filter);
  QString selected = filters.front();
  const QString suggested = QStringLiteral("挨星-%1-%2.png").arg(chart->year).arg(cm.currentText());
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存新檔"), suggested,
                                              filters.join(QStringLiteral(";;")), &selected);
  if (path.isEmpty()) return;
  const auto kind = std::find_if(kFileKinds.begin(), kFileKinds.end(), [&](const FileKind& k) {
    return selected == QLatin1String(k.filter);
  });
  const QString suffix = QString::fromLatin1(kind == kFileKinds.end() ? "png" : kind->suffix);
  if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) {
    path += QLatin1Char('.') + suffix;
  }
  if (!saveChart(path, suffix)) {
    QMessageBox::warning(this, QStringLiteral("另存新檔"),
                         QStringLiteral("無法儲存 %1").arg(QDir::toNativeSeparators(path)));
  }
}

void TForm1::printChart(QPrinter& printer) {
  const std::optional<ChartChoice> chart = choice();
  if (!chart) return;
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  paintPages(painter, printer, {*chart}, pictureSize());
}

void TForm1::askAndPrint() {
  if (!choice()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) printChart(printer);
}
