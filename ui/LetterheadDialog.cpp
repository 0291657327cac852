/*
 * Edits a Letterhead in three line edits laid out in a form, with a browse button that fills the
 * logo path. The caller runs it modally and reads letterhead() after it is accepted. Labels and
 * placeholders are set only in retranslate, both at construction and on each LanguageChange.
 */
#include "LetterheadDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>

LetterheadDialog::LetterheadDialog(const Letterhead& letterhead, QWidget* parent)
    : QDialog(parent) {
  name_.setText(letterhead.name);
  contact_.setText(letterhead.contact);
  logo_.setText(letterhead.logoPath);
  nameLabel_.setObjectName(QStringLiteral("letterheadNameLabel"));
  // Made with the dialog as parent, the form becomes the dialog's layout.
  auto* form = new QFormLayout(this);  // owned by the dialog
  form->addRow(&nameLabel_, &name_);
  form->addRow(&contactLabel_, &contact_);
  auto* logoRow = new QHBoxLayout;  // owned by the form
  logoRow->addWidget(&logo_);
  logoRow->addWidget(&browse_);
  // Added as a row, the nested layout is reparented to the form.
  form->addRow(&logoLabel_, logoRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(&browse_, &QPushButton::clicked, this, &LetterheadDialog::chooseLogo);
  retranslate();
}

void LetterheadDialog::changeEvent(QEvent* event) {
  // The base class handles the event first; then the words are set again in the new language.
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void LetterheadDialog::retranslate() {
  setWindowTitle(tr("報告抬頭"));
  browse_.setText(tr("選擇…"));
  name_.setPlaceholderText(tr("張大師風水工作室"));
  contact_.setPlaceholderText(tr("電話、電子郵件或地址"));
  nameLabel_.setText(tr("名稱"));
  contactLabel_.setText(tr("聯絡方式"));
  logoLabel_.setText(tr("標誌圖片"));
}

Letterhead LetterheadDialog::letterhead() const {
  // Trimmed, so a field of only spaces gives an empty value; the order is name, contact, logo
  // path.
  return {name_.text().trimmed(), contact_.text().trimmed(), logo_.text().trimmed()};
}

void LetterheadDialog::chooseLogo() {
  // The file dialog opens at the path already in the field.
  const QString path = QFileDialog::getOpenFileName(this, tr("標誌圖片"), logo_.text(),
                                                    tr("圖片 (*.png *.jpg *.jpeg *.svg)"));
  // A cancelled file dialog gives an empty path, which leaves the field as it was.
  if (!path.isEmpty()) logo_.setText(path);
}
