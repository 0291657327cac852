#pragma once

#include <QLabel>
#include <QString>
#include <functional>

// A one-line label that shows as much of its text as fits, cut with an ellipsis, and the whole
// text in its tooltip when it is cut. A note, asked for when the tooltip opens, follows there.
class ElidedLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent);

  void setFullText(const QString& text);
  const QString& fullText() const noexcept { return fullText_; }

  QSize minimumSizeHint() const override;

  // What the tooltip adds under the whole text (or alone, when the text is whole), worked out
  // each time it opens; empty for nothing.
  void setNote(std::function<QString()> note) { note_ = std::move(note); }
  // The tooltip as it opens now: the whole text when it is cut, then the note.
  QString toolTipNow() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void elide();

  QString fullText_;
  std::function<QString()> note_;
};
