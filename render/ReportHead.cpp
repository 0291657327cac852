#include "ReportHead.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "PageChart.h"

namespace {

constexpr int kNamePoints = 13;
constexpr int kContactPoints = 9;
// The logo stands as high as the two lines beside it, and the rule a little below them.
constexpr qreal kRuleGapShare = 0.3;

}  // namespace

qreal paintLetterhead(QPainter& painter, const Letterhead& letterhead, const QRectF& area) {
  if (letterhead.isEmpty()) return 0;
  const QPaintDevice* device = painter.device();
  const qreal textHeight = lineHeight(device, kNamePoints) + lineHeight(device, kContactPoints);
  qreal left = area.left();
  const QImage logo = letterhead.logoPath.isEmpty() ? QImage() : QImage(letterhead.logoPath);
  if (!logo.isNull()) {
    const QSizeF size =
        QSizeF(logo.size()).scaled(QSizeF(area.width() / 4, textHeight), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(left, area.top()), size), logo);
    left += size.width() + lineHeight(device, kContactPoints);
  }
  const QRectF text(left, area.top(), area.right() - left, area.height());
  const qreal name = paintLine(painter, text, letterhead.name, kNamePoints, Qt::AlignLeft);
  // Labelled: digits that open a line of Latin text lose their characters in Qt's PDF text
  // layer, while after the label they keep them (and a client reads what the line is).
  if (!letterhead.contact.isEmpty()) {
    paintLine(painter, text.adjusted(0, name, 0, 0),
              QCoreApplication::translate("ReportHead", "聯絡：%1").arg(letterhead.contact),
              kContactPoints, Qt::AlignLeft);
  }
  const qreal rule = area.top() + textHeight + lineHeight(device, kContactPoints) * kRuleGapShare;
  painter.save();
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));
  painter.restore();
  return rule - area.top() + lineHeight(device, kContactPoints);
}

QString measuredWords(const CaseMeasurement& measured) {
  if (measured.isEmpty()) return {};
  QStringList parts;
  if (!measured.by.isEmpty()) parts << measured.by;
  if (measured.date.isValid()) parts << measured.date.toString(Qt::ISODate);
  if (measured.declination) {
    parts << QCoreApplication::translate("ReportHead", "磁偏角 %1°（記錄，未套用於向度）")
                 .arg(*measured.declination, 0, 'f', 1);
  }
  return QCoreApplication::translate("ReportHead", "量度：%1")
      .arg(parts.join(QCoreApplication::translate("ReportHead", "，")));
}
