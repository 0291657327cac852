#include "ElidedLabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void ElidedLabel::setFullText(const QString& text) {
  if (text == fullText_) return;
  fullText_ = text;
  elide();
}

// It may shrink to nothing: the panel's lists and labels come first.
QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::elide() {
  const QString shown = fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width());
  setText(shown);
  setToolTip(shown == fullText_ ? QString() : fullText_);
}

QString ElidedLabel::toolTipNow() const {
  const QString note = note_ ? note_() : QString();
  if (toolTip().isEmpty()) return note;
  return note.isEmpty() ? toolTip() : toolTip() + QLatin1Char('\n') + note;
}

bool ElidedLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !note_) return QLabel::event(event);
  const QString text = toolTipNow();
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
  }
  return true;
}
