#include "BearingField.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStyle>

namespace {

// Up to three whole degrees and six decimals: a luopan reads to a tenth of a degree at best.
const QRegularExpression& bearingPattern() {
  static const QRegularExpression pattern(QStringLiteral("^\\d{0,3}(\\.\\d{0,6})?$"));
  return pattern;
}

// Why the void matters, after its name.
QString voidWarningOf(loshu::Kongwang kongwang) {
  switch (kongwang) {
    case loshu::Kongwang::Major:
      return QStringLiteral("大空亡：向度在兩卦交界 1.5° 之內");
    case loshu::Kongwang::Minor:
      return QStringLiteral("小空亡：向度在同卦兩山交界 1.5° 之內");
    case loshu::Kongwang::None:
      break;
  }
  return {};
}

}  // namespace

BearingValidator::BearingValidator(QObject* parent) : QValidator(parent) {}

QValidator::State BearingValidator::validate(QString& input, int& /*pos*/) const {
  if (!bearingPattern().match(input).hasMatch()) return Invalid;
  if (input.isEmpty() || input == QLatin1String(".")) return Intermediate;
  return degreesOf(input) ? Acceptable : Invalid;
}

// QString::toDouble reads the C locale's numbers, whatever the user's locale.
std::optional<double> BearingValidator::degreesOf(const QString& text) {
  if (!bearingPattern().match(text).hasMatch()) return std::nullopt;
  bool isNumber = false;
  const double degrees = text.toDouble(&isNumber);
  if (!isNumber || !loshu::IsBearing(degrees)) return std::nullopt;
  return degrees;
}

BearingField::BearingField(QWidget* parent)
    : QLineEdit(parent), validator_(this), voidWarning_(this) {
  setObjectName(QStringLiteral("bearing"));
  voidWarning_.setObjectName(QStringLiteral("bearingVoid"));
  setValidator(&validator_);
  setPlaceholderText(QStringLiteral("0–359.9"));
  setToolTip(QStringLiteral("向（朝向）的羅盤度數，0 至未滿 360，可有小數，例如 202.4"));
  addAction(&voidWarning_, QLineEdit::TrailingPosition);
  voidWarning_.setVisible(false);
  connect(this, &QLineEdit::textEdited, this, [this] {
    readText();
    emit bearingEdited();
  });
}

void BearingField::setFacing(std::optional<double> degrees) {
  setText(degrees && loshu::IsBearing(*degrees)
              ? QLocale::c().toString(*degrees, 'f', QLocale::FloatingPointShortest)
              : QString());
  readText();
}

void BearingField::readText() {
  const std::optional<double> degrees = BearingValidator::degreesOf(text());
  reading_ = degrees ? loshu::ReadFacingBearing(*degrees) : std::nullopt;
  const QString warning = reading_ ? voidWarningOf(reading_->kongwang) : QString();
  voidWarning_.setToolTip(warning);
  // The style's warning icon is read only when a void first shows: decoding its pictures was
  // about a seventh of the window's start, for a field that starts empty.
  if (!warning.isEmpty() && voidWarning_.icon().isNull()) {
    voidWarning_.setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  }
  voidWarning_.setVisible(!warning.isEmpty());
  setAccessibleDescription(warning);
}
