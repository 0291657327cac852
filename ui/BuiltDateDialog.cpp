#include "BuiltDateDialog.h"

BuiltDateDialog::BuiltDateDialog(QWidget* parent)
    : QDialog(parent),
      layout_(this),
      prompt_(tr("建造或入住的日期（定其元運）："), this),
      edit_(this),
      buttons_(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this) {
  setObjectName(QStringLiteral("builtDateDialog"));
  setWindowTitle(tr("依日期定元運"));
  edit_.setObjectName(QStringLiteral("builtDate"));
  edit_.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit_.setCalendarPopup(true);
  // The calendar answers for 1900 to 2100 in UTC; a local midnight on these dates lies within
  // that in every time zone, from 14 hours ahead of UTC to 12 behind.
  edit_.setDateRange(QDate(1900, 1, 2), QDate(2100, 12, 31));
  edit_.setAccessibleName(tr("建造或入住日期"));
  prompt_.setBuddy(&edit_);
  layout_.addWidget(&prompt_);
  layout_.addWidget(&edit_);
  layout_.addWidget(&buttons_);
  connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
