#pragma once

#include <QAction>
#include <QLineEdit>
#include <optional>

// The top panel's field for the facing (向) bearing in degrees, as the luopan shows it: 0 up to
// (not including) 360, clockwise from north. A bearing is taken when it is entered (Enter, or
// leaving the field), not at each keystroke on its way (2, 20, 202 are other mountains); it may
// be typed with a decimal point or comma, in ASCII or full-width digits. An entry that is not a
// bearing is kept as typed, marked, and says why; it changes nothing. An icon at the field's end
// warns of 空亡, its tooltip and the field's description for screen readers saying which void.
class BearingField final : public QLineEdit {
  Q_OBJECT

 public:
  explicit BearingField(QWidget* parent);

  // The degrees a text gives: "202.5", "202,5" and "２０２．５" give 202.5; nullopt for any text
  // that is not a bearing (and for an empty one).
  static std::optional<double> degreesOf(const QString& text);

  // Shows the building's facing bearing in the shortest decimals that give it back, or an
  // empty field for none, with its 空亡 warning. An entry being typed that gives the same
  // bearing stays as it is typed.
  void showFacing(std::optional<double> degrees);
  // Whether the entry is marked as not a bearing.
  bool isInvalid() const noexcept { return invalid_; }

 signals:
  // A bearing entered, or nullopt when the field was emptied.
  void bearingEntered(std::optional<double> degrees);

 private:
  void enter();
  void markInvalid(bool invalid);
  void showWarning();

  QAction warning_;  // at the field's end: 空亡, or why the entry is not a bearing
  std::optional<double> shown_;
  bool invalid_ = false;
};
