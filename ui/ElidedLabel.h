#pragma once

#include <QLabel>
#include <QString>
#include <functional>

// A label of one line, or of a few when allowed, that shows as much of its text as fits: broken
// between its words (at its spaces) onto the next line while there is one, the last line cut
// with an ellipsis, and the whole text in its tooltip when it is cut. A note, asked for when
// the tooltip opens, follows there.
class ElidedLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent);

  void setFullText(const QString& text);
  const QString& fullText() const noexcept { return fullText_; }
  // The most lines the text may take (1 unless set).
  void setMostLines(int lines);
  // The lines the text takes at the label's width, 1 to the most.
  int lines() const noexcept { return lines_; }
  // Lays the text out again at the label's width now, as a resize does: for a label laid out
  // while hidden, which gets its resize only when shown.
  void elide();

  QSize minimumSizeHint() const override;

  // What the tooltip adds under the whole text (or alone, when the text is whole), worked out
  // each time it opens; empty for nothing.
  void setNote(std::function<QString()> note) { note_ = std::move(note); }
  // The tooltip as it opens now: the whole text when it is cut, then the note.
  QString toolTipNow() const;

 signals:
  // The text now takes this many lines.
  void linesChanged(int lines);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QString fullText_;
  std::function<QString()> note_;
  int mostLines_ = 1;
  int lines_ = 1;
};
