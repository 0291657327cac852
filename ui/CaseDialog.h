#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "ClientCase.h"
#include "MeasuredFields.h"

// 案例資料: the case's own data: the client, the site, where the building faces (a facing
// bearing in degrees, or else its sitting mountain), what gives its period (its date, a
// period, or neither: the year's own), 替卦 by hand or as the bearing calls for it, notes, and
// the occupants (a name, a birth date and a sex a row; a birth given with a time keeps it while
// its date is left as it was).
// A bearing shows to the places it was given (at least two: 202.46 as 202.46°, never rounded to
// 202.5° across a mountain's line). The notes hold what a case file holds, and no more. A field
// left as it was keeps the case's value exactly, also where the dialog shows it rounded (a bearing
// given to more than six places) or could not hold it.
class CaseDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit CaseDialog(QWidget* parent);

  // Shows a case, to be edited.
  void setCase(const ClientCase& clientCase);
  // The case as the dialog holds it now.
  ClientCase clientCase() const;

 protected:
  // Chooses the date's section under a click, so that typing replaces it at once.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The dialog's words in the language the window speaks.
  void retranslate();
  // The form's labelled rows in order: each field with its label's source words.
  std::vector<std::pair<QWidget*, const char*>> labelledRows();
  static QString sexWords(loshu::Sex sex);
  // The case as the fields show it, without the case's own values put back.
  ClientCase shown() const;
  // Shows the sitting mountain named by its character, where the list holds it.
  void chooseSitting(const QString& mountain);
  // Shows the bearing to this many decimal places.
  void showBearingDecimals(int decimals);
  void enableFields();
  // Keeps the notes within what a case holds (kMostNoteCharacters): what was typed or pasted
  // past it is taken back, and a line under the notes says so.
  void keepNotesWithinLimit();
  // A row of the occupants' table: the name, the birth's date and the sex.
  void addOccupantRow(const CaseOccupant& occupant);
  std::vector<CaseOccupant> shownOccupants() const;

  ClientCase original_;
  ClientCase originalShown_;  // original_ as the fields first showed it

  QLineEdit client_;
  QLineEdit site_;
  QWidget orientationRow_;
  QRadioButton byBearing_;
  QDoubleSpinBox bearing_;
  QRadioButton bySitting_;
  QComboBox sitting_;
  QButtonGroup orientation_;
  QWidget builtRow_;
  QRadioButton byYear_;
  QRadioButton byDate_;
  QDateEdit built_;
  QRadioButton byPeriod_;
  QComboBox period_;
  QButtonGroup builtBy_;
  QComboBox replacement_;    // follow the bearing, on, off
  MeasuredFields measured_;  // who measured the site, when, and the declination noted
  QPlainTextEdit notes_;
  QLabel notesLimit_;
  QWidget occupantsBox_;
  QTableWidget occupants_;
  QPushButton addOccupant_;
  QPushButton removeOccupant_;
  QDialogButtonBox buttons_;
  QVBoxLayout column_{this};
  QFormLayout form_;
  QHBoxLayout orientationLayout_{&orientationRow_};
  QHBoxLayout builtLayout_{&builtRow_};
  QVBoxLayout occupantsLayout_{&occupantsBox_};
  QHBoxLayout occupantButtons_;
};
