/*
 * Keeps the full text apart from what is shown. Each change of text, width or line limit reruns
 * elide, which rebuilds the shown lines, the tooltip and the line count from fullText_ alone. When
 * a note is set, event builds the tooltip from that text and the note.
 */
#include "ElidedLabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void ElidedLabel::setFullText(const QString& text) {
  // The same text skips the relayout, so it emits nothing.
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

void ElidedLabel::setMostLines(int lines) {
  // Limits below 1 become 1, so there is always a last line for the rest.
  mostLines_ = std::max(1, lines);
  elide();
}

void ElidedLabel::elide() {
  const QFontMetrics metrics = fontMetrics();
  const int width = contentsRect().width();
  // Word by word onto each line but the last, which takes the rest, cut to fit.
  QStringList lines;
  QString rest = fullText_;
  // Stops when only the last line is left or the rest already fits. With two lines allowed, the
  // first line takes as many space-separated words as fit and the second takes what remains, cut.
  while (lines.size() + 1 < mostLines_ && metrics.horizontalAdvance(rest) > width) {
    qsizetype end = rest.indexOf(QLatin1Char(' '));
    // A first word wider than the label ends the breaking, leaving all the rest to the cut last
    // line.
    if (end < 0 || metrics.horizontalAdvance(rest.left(end)) > width) break;  // no word fits
    for (qsizetype next = rest.indexOf(QLatin1Char(' '), end + 1);
         next >= 0 && metrics.horizontalAdvance(rest.left(next)) <= width;
         next = rest.indexOf(QLatin1Char(' '), next + 1)) {
      end = next;
    }
    lines << rest.left(end);
    // Skipping end + 1 drops the space at the break.
    rest = rest.mid(end + 1);
  }
  const QString last = metrics.elidedText(rest, Qt::ElideRight, width);
  lines << last;
  setText(lines.join(QLatin1Char('\n')));
  // The full text goes in the tooltip only when the last line was cut; breaks between words alone
  // leave it empty.
  setToolTip(last == rest ? QString() : fullText_);
  if (lines.size() != lines_) {
    lines_ = static_cast<int>(lines.size());
    emit linesChanged(lines_);
  }
}

QString ElidedLabel::toolTipNow() const {
  const QString note = note_ ? note_() : QString();
  if (toolTip().isEmpty()) return note;
  return note.isEmpty() ? toolTip() : toolTip() + QLatin1Char('\n') + note;
}

bool ElidedLabel::event(QEvent* event) {
  // Without a note, QLabel shows the tooltip elide set.
  if (event->type() != QEvent::ToolTip || !note_) return QLabel::event(event);
  const QString text = toolTipNow();
  if (text.isEmpty()) {
    QToolTip::hideText();
    // With nothing to show, any tooltip still open is hidden.
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
  }
  return true;
}
