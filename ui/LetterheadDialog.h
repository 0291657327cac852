#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "DeskSettings.h"

// 報告抬頭…: the practitioner's name, a contact line and a logo image for every report.
class LetterheadDialog final : public QDialog {
  Q_OBJECT

 public:
  LetterheadDialog(const Letterhead& letterhead, QWidget* parent);

  Letterhead letterhead() const;
  QLineEdit& nameField() noexcept { return name_; }
  QLineEdit& contactField() noexcept { return contact_; }
  QLineEdit& logoField() noexcept { return logo_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void chooseLogo();
  // The dialog's words in the language the window speaks.
  void retranslate();

  QLabel nameLabel_;
  QLabel contactLabel_;
  QLabel logoLabel_;
  QLineEdit name_;
  QLineEdit contact_;
  QLineEdit logo_;
  QPushButton browse_;
};
