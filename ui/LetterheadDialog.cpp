#include "LetterheadDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>

LetterheadDialog::LetterheadDialog(const Letterhead& letterhead, QWidget* parent)
    : QDialog(parent), browse_(tr("選擇…")) {
  setWindowTitle(tr("報告抬頭"));
  name_.setText(letterhead.name);
  contact_.setText(letterhead.contact);
  logo_.setText(letterhead.logoPath);
  name_.setPlaceholderText(tr("張大師風水工作室"));
  contact_.setPlaceholderText(tr("電話、電子郵件或地址"));
  auto* form = new QFormLayout(this);  // owned by the dialog
  form->addRow(tr("名稱"), &name_);
  form->addRow(tr("聯絡方式"), &contact_);
  auto* logoRow = new QHBoxLayout;  // owned by the form
  logoRow->addWidget(&logo_);
  logoRow->addWidget(&browse_);
  form->addRow(tr("標誌圖片"), logoRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(&browse_, &QPushButton::clicked, this, &LetterheadDialog::chooseLogo);
}

Letterhead LetterheadDialog::letterhead() const {
  return {name_.text().trimmed(), contact_.text().trimmed(), logo_.text().trimmed()};
}

void LetterheadDialog::chooseLogo() {
  const QString path = QFileDialog::getOpenFileName(this, tr("標誌圖片"), logo_.text(),
                                                    tr("圖片 (*.png *.jpg *.jpeg *.svg)"));
  if (!path.isEmpty()) logo_.setText(path);
}
