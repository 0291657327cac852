/*
 * Builds a dialog that asks for one date: a prompt label tied to a date field with a calendar
 * popup, bounded to the dates a case holds, over OK and Cancel buttons wired to accept and reject.
 * Its words come from retranslate, which runs once at construction and again on each language
 * change.
 */
#include "BuiltDateDialog.h"

#include <QEvent>

#include "CaseChoice.h"

BuiltDateDialog::BuiltDateDialog(QWidget* parent)
    : QDialog(parent),
      layout_(this),
      prompt_(this),
      edit_(this),
      buttons_(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this) {
  setObjectName(QStringLiteral("builtDateDialog"));
  edit_.setObjectName(QStringLiteral("builtDate"));
  edit_.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit_.setCalendarPopup(true);
  // The dates a case holds, which give a period as a case's date does.
  edit_.setDateRange(firstBuiltDate(), lastBuiltDate());
  prompt_.setBuddy(&edit_);
  layout_.addWidget(&prompt_);
  layout_.addWidget(&edit_);
  layout_.addWidget(&buttons_);
  connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  retranslate();
}

void BuiltDateDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The base class handles the event first; only a language change resets the words.
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void BuiltDateDialog::retranslate() {
  setWindowTitle(tr("依日期定元運"));
  prompt_.setText(tr("建造或入住的日期（定其元運）："));
  edit_.setAccessibleName(tr("建造或入住日期"));
}
