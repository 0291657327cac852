#pragma once

#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>

#include "ClientCase.h"

// The case dialog's row of who measured the site: the name, the date (YYYY-MM-DD) and the
// magnetic declination noted there (degrees, east positive), each may be left empty. The
// declination is recorded only: the bearing stays the luopan's reading.
class MeasuredFields final : public QWidget {
  Q_OBJECT

 public:
  explicit MeasuredFields(QWidget* parent = nullptr);

  void setMeasurement(const CaseMeasurement& measured);
  // What the fields hold; a date or a declination that does not read is left out.
  CaseMeasurement measurement() const;

  QLineEdit& byField() noexcept { return by_; }
  QLineEdit& dateField() noexcept { return date_; }
  QLineEdit& declinationField() noexcept { return declination_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The fields' hints in the language the window speaks.
  void retranslate();

  QLineEdit by_;
  QLineEdit date_;
  QLineEdit declination_;
  QHBoxLayout layout_{this};
};
