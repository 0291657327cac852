#include "mainform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "CellSize.h"
#include "ChartFont.h"

namespace {

constexpr int kFirstYear = 60;  // ROC years offered
constexpr int kLastYear = 120;
constexpr int kRocOffset = 1911;  // ROC year = Gregorian year - 1911

constexpr int kPreselectedMountain = 12;  // 丙 in kMountainsClockwise

constexpr QSize kDesignedClientSize(474, 514);
constexpr int kTopPanelHeight = 41;
constexpr int kBevel = 1;

void MakePanel(QFrame& panel) {
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(kBevel);
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  panel.setPalette(palette);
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
      Panel2(QStringLiteral("Panel2"), this),
      p2(&Panel2) {
  setWindowTitle(QStringLiteral("挨星"));
  setFont(ChartFont());
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  MakePanel(Panel1);
  MakePanel(Panel2);
  Panel2.setAlignment(Qt::AlignCenter);

  const std::pair<QWidget*, const char*> names[] = {
      {&Panel1, "Panel1"}, {&Label1, "Label1"}, {&cb, "cb"}, {&Label2, "Label2"},
      {&cm, "cm"},         {&Panel2, "Panel2"}, {&p2, "p2"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  Label1.setGeometry(67, 16, 33, 13);
  cb.setGeometry(96, 12, 73, 21);
  Label2.setGeometry(220, 16, 33, 13);
  cm.setGeometry(248, 12, 73, 21);
  for (int year = kFirstYear; year <= kLastYear; ++year) cb.addItem(QString::number(year));
  for (const std::string_view name : kMountainsClockwise) {
    cm.addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  setTabOrder(&cb, &cm);

  FormCreate(today);

  // A choice the user makes shows at once: the repaint it asks for redraws the chart.
  connect(&cb, &QComboBox::activated, &p2, qOverload<>(&QWidget::update));
  connect(&cm, &QComboBox::activated, &p2, qOverload<>(&QWidget::update));
  connect(&p2, &ChartImage::aboutToPaint, this, &TForm1::b1Click);

  resize(kDesignedClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

TForm1::~TForm1() = default;

// Selecting from code raises no change event; the first chart comes with the first paint.
void TForm1::FormCreate(QDate today) {
  const int rocYear = today.year() - kRocOffset;
  cb.setCurrentIndex(cb.findText(QString::number(rocYear)));  // -1, no selection, when absent
  cm.setCurrentIndex(kPreselectedMountain);
}

// The top panel across the top, the chart's panel filling the rest, and the image filling
// that panel inside its bevel.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize client = event->size();
  Panel1.setGeometry(0, 0, client.width(), kTopPanelHeight);
  Panel2.setGeometry(0, kTopPanelHeight, client.width(),
                     std::max(0, client.height() - kTopPanelHeight));
  p2.setGeometry(Panel2.contentsRect());
}

void TForm1::b1Click() {
  // The picture follows the image: made anew, white, whenever the image's size or pixel
  // density has changed, so no part of an older chart can stay in view.
  ImageSurface& picture = p2.surface();
  picture.Fit(p2.size(), p2.devicePixelRatioF());
  picture.SetBrushColor(kWhite);
  picture.FillRect(0, 0, p2.width(), p2.height());

  bool isNumber = false;
  const int year = cb.currentText().toInt(&isNumber);
  if (!isNumber) {
    reportBadYear(cb.currentText());
    return;
  }
  yearReported_ = false;

  LoPan = std::make_unique<TLoPan>(cm.currentText().toStdString(), year,
                                   CellSizeFor(p2.width(), p2.height()), picture);
  LoPan->FlyMountainStars();
  LoPan->FlyFacingStars();
  for (const TPalace& palace : LoPan->Palaces) palace.Draw();
}

// The platform's standard report of a failed conversion, once until a year is picked (every
// paint fails the same way, the one after closing the report too). A modal box opened inside
// a paint would re-enter painting, so it opens once the paint is over.
void TForm1::reportBadYear(const QString& yearText) {
  if (yearReported_) return;
  yearReported_ = true;
  const QString message =
      QString::asprintf("'%s' is not a valid integer value", yearText.toUtf8().constData()) + '.';
  QMetaObject::invokeMethod(
      this,
      [this, message] {
        yearReport_ = std::make_unique<QMessageBox>(QMessageBox::Critical,
                                                    QCoreApplication::applicationName(), message,
                                                    QMessageBox::Ok, this);
        yearReport_->open();
      },
      Qt::QueuedConnection);
}
