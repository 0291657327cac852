/*
 * Three line edits in a row for who measured, the date and the magnetic declination, turned to and
 * from a CaseMeasurement. Validators limit what can be typed; measurement() reads what is left,
 * leaving the date invalid and the declination unset when the text does not read as one.
 */
#include "MeasuredFields.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <cmath>

MeasuredFields::MeasuredFields(QWidget* parent) : QWidget(parent) {
  date_.setValidator(new QRegularExpressionValidator(  // owned by the field
      QRegularExpression(QStringLiteral("[0-9]{0,4}(-[0-9]{0,2}(-[0-9]{0,2})?)?")), &date_));
  // From -179.9 to 179.9 with at most two decimals.
  declination_.setValidator(new QDoubleValidator(-179.9, 179.9, 2, &declination_));
  layout_.setContentsMargins(0, 0, 0, 0);
  // Stretch factors 2:1:1 give the name half the row.
  layout_.addWidget(&by_, 2);
  layout_.addWidget(&date_, 1);
  layout_.addWidget(&declination_, 1);
  retranslate();
}

void MeasuredFields::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void MeasuredFields::retranslate() {
  by_.setPlaceholderText(tr("量度者"));
  date_.setPlaceholderText(tr("YYYY-MM-DD"));
  declination_.setPlaceholderText(tr("磁偏角°"));
}

void MeasuredFields::setMeasurement(const CaseMeasurement& measured) {
  by_.setText(measured.by);
  date_.setText(measured.date.isValid() ? measured.date.toString(Qt::ISODate) : QString());
  // An unset declination leaves the field empty.
  declination_.setText(measured.declination ? QString::number(*measured.declination) : QString());
}

CaseMeasurement MeasuredFields::measurement() const {
  CaseMeasurement measured;
  measured.by = by_.text().trimmed();
  // Text that is not a whole ISO date gives an invalid QDate.
  measured.date = QDate::fromString(date_.text().trimmed(), Qt::ISODate);
  bool ok = false;
  const double declination = declination_.text().trimmed().toDouble(&ok);
  // Empty or unreadable text, or a magnitude of 180 or more, leaves the declination unset.
  if (ok && std::isfinite(declination) && std::fabs(declination) < 180) {
    measured.declination = declination;
  }
  return measured;
}
