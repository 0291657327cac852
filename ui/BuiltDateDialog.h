#pragma once

#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

// Asks for the date a building was built or moved into, whose period is its natal period: a
// date field with a calendar to pick from, and OK and Cancel. Open it with open() and read
// date() when it is accepted. Offers the dates a case holds (firstBuiltDate() to lastBuiltDate()).
class BuiltDateDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit BuiltDateDialog(QWidget* parent);

  QDate date() const { return edit_.date(); }
  // A date outside the range offered shows its nearest end.
  void setDate(QDate date) { edit_.setDate(date); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The dialog's words in the language the window speaks.
  void retranslate();

  QVBoxLayout layout_;
  QLabel prompt_;
  QDateEdit edit_;
  QDialogButtonBox buttons_;
};
