#pragma once

#include <QAction>
#include <QLineEdit>
#include <QValidator>
#include <optional>

#include "Bearing.h"

// A luopan bearing as typed: degrees from 0 up to (not including) 360, clockwise from north,
// with decimals after a "." whatever the locale. Anything else is refused as it is typed; an
// empty field or a lone "." is not a bearing yet.
class BearingValidator final : public QValidator {
  Q_OBJECT

 public:
  explicit BearingValidator(QObject* parent = nullptr);

  State validate(QString& input, int& pos) const override;
  // The degrees of an acceptable text; nullopt for any other.
  static std::optional<double> degreesOf(const QString& text);
};

// The top panel's field for the facing (向) bearing in degrees, as the luopan shows it; empty
// until one is typed. It reads each bearing typed as the luopan does (its sitting lies 180°
// off) and warns of 空亡 with an icon at its end, whose tooltip, like the field's description
// for screen readers, says which void it is.
class BearingField final : public QLineEdit {
  Q_OBJECT

 public:
  explicit BearingField(QWidget* parent);

  // The reading of the facing typed; none while the field is empty or holds no bearing yet.
  const std::optional<loshu::BearingReading>& reading() const noexcept { return reading_; }

  // Shows a facing bearing (0 <= degrees < 360) in the shortest decimals that give it back, or
  // empties the field with nullopt, as from a case rather than the keyboard: bearingEdited is
  // not emitted. A number that is no bearing empties the field too.
  void setFacing(std::optional<double> degrees);

 signals:
  // The user typed, pasted or deleted: reading() is the new bearing, or none.
  void bearingEdited();

 private:
  void readText();

  BearingValidator validator_;
  QAction voidWarning_;  // the 空亡 icon at the field's end, shown only then
  std::optional<loshu::BearingReading> reading_;
};
