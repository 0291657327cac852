/*
 * Draws the void charts into a white image sized to their height and shows it in a label, with the
 * advice as its accessible description; retranslate builds it at construction and again on each
 * language change.
 */
#include "VoidChartsDialog.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "VoidCharts.h"

namespace {

// Wide enough for two charts near the window's own size.
constexpr int kWidth = 900;
constexpr int kMargin = 12;

}  // namespace

VoidChartsDialog::VoidChartsDialog(const loshu::ChartChoice& choice, QWidget* parent)
    : QDialog(parent), choice_(choice) {
  auto* layout = new QVBoxLayout(this);  // owned by the dialog
  layout->addWidget(&shown_);
  retranslate();
}

void VoidChartsDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void VoidChartsDialog::retranslate() {
  setWindowTitle(tr("空亡兩盤"));
  // A one-pixel image only gives the height measure a paint device, since the real picture's
  // height is not yet known.
  QImage measure(1, 1, QImage::Format_RGB32);
  // 900 - 2 * 12 = 876 pixels for the charts; the height is the measured one rounded up, plus 24.
  const qreal inner = kWidth - 2 * kMargin;
  const int height =
      static_cast<int>(std::ceil(voidChartsHeight(choice_, &measure, inner))) + 2 * kMargin;
  picture_ = QImage(kWidth, height, QImage::Format_RGB32);
  picture_.fill(Qt::white);
  {
    // Scoped so painting ends before the image becomes the label's pixmap.
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    paintVoidCharts(painter, choice_, QRectF(kMargin, kMargin, inner, height - 2 * kMargin));
  }
  shown_.setPixmap(QPixmap::fromImage(picture_));
  shown_.setAccessibleDescription(voidAdvice(choice_));
}
