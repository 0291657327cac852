#include "BearingField.h"

#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <cmath>

#include "Bearing.h"

namespace {

// Why the void matters, after its name.
QString voidWarningOf(loshu::Kongwang kongwang) {
  switch (kongwang) {
    case loshu::Kongwang::Major:
      return BearingField::tr("大空亡：向度在兩卦交界 1.5° 之內");
    case loshu::Kongwang::Minor:
      return BearingField::tr("小空亡：向度在同卦兩山交界 1.5° 之內");
    case loshu::Kongwang::None:
      break;
  }
  return {};
}

// Full-width digits, point and comma (as a Chinese input method types them) as ASCII, and a
// decimal comma as a point.
QString asciiNumber(const QString& text) {
  QString ascii = text.trimmed();
  for (QChar& c : ascii) {
    const char16_t code = c.unicode();
    if (code >= u'０' && code <= u'９') c = QChar(u'0' + (code - u'０'));
    if (code == u'．' || code == u'，' || code == u',') c = QChar(u'.');
  }
  return ascii;
}

}  // namespace

BearingField::BearingField(QWidget* parent) : QLineEdit(parent), warning_(this) {
  setObjectName(QStringLiteral("bearing"));
  warning_.setObjectName(QStringLiteral("bearingVoid"));
  setPlaceholderText(QStringLiteral("0–359.9"));
  setToolTip(tr("向（朝向）的羅盤度數，0 至未滿 360，可有小數，例如 202.4；按 Enter 套用"));
  addAction(&warning_, QLineEdit::TrailingPosition);
  warning_.setVisible(false);
  connect(this, &QLineEdit::editingFinished, this, &BearingField::enter);
  connect(this, &QLineEdit::textEdited, this, [this] { markInvalid(false); });
}

// Only digits and one point: QString::toDouble alone would also take "1e2", "-1" or " 7".
std::optional<double> BearingField::degreesOf(const QString& text) {
  const QString ascii = asciiNumber(text);
  if (ascii.isEmpty() || ascii == QLatin1String(".") || ascii.count(QLatin1Char('.')) > 1) {
    return std::nullopt;
  }
  for (const QChar c : ascii) {
    if (!c.isDigit() && c != QLatin1Char('.')) return std::nullopt;
    if (c.isDigit() && c.unicode() > u'9') return std::nullopt;  // other scripts' digits
  }
  bool isNumber = false;
  const double degrees = ascii.toDouble(&isNumber);
  if (!isNumber || !loshu::IsBearing(degrees)) return std::nullopt;
  return degrees;
}

void BearingField::enter() {
  if (text().trimmed().isEmpty()) {
    markInvalid(false);
    if (shown_) emit bearingEntered(std::nullopt);
    return;
  }
  const std::optional<double> degrees = degreesOf(text());
  markInvalid(!degrees);
  if (degrees && degrees != shown_) emit bearingEntered(degrees);
}

void BearingField::showFacing(std::optional<double> degrees) {
  if (!degrees || !loshu::IsBearing(*degrees)) degrees.reset();
  const bool sameAsTyped = degreesOf(text()) == degrees || (!degrees && text().isEmpty());
  shown_ = degrees;
  if (!sameAsTyped || invalid_) {
    setText(degrees ? QLocale::c().toString(*degrees, 'f', QLocale::FloatingPointShortest)
                    : QString());
    markInvalid(false);
  }
  showWarning();
}

void BearingField::markInvalid(bool invalid) {
  if (invalid == invalid_) return;
  invalid_ = invalid;
  QPalette colours;  // the theme's, or red text for an entry that is no bearing
  if (invalid) colours.setColor(QPalette::Text, Qt::red);
  setPalette(colours);
  showWarning();
}

void BearingField::showWarning() {
  QString warning;
  QStyle::StandardPixmap icon = QStyle::SP_MessageBoxWarning;
  if (invalid_) {
    warning = tr("「%1」不是向度：請輸入 0 至未滿 360 的度數，例如 202.5").arg(text().trimmed());
    icon = QStyle::SP_MessageBoxCritical;
  } else if (shown_) {
    if (const auto reading = loshu::ReadFacingBearing(*shown_)) {
      warning = voidWarningOf(reading->kongwang);
    }
  }
  warning_.setToolTip(warning);
  // The style's icons are read only when a warning first shows: decoding its pictures was
  // about a seventh of the window's start, for a field that starts empty.
  if (!warning.isEmpty()) warning_.setIcon(style()->standardIcon(icon));
  warning_.setVisible(!warning.isEmpty());
  setAccessibleDescription(warning);
}
