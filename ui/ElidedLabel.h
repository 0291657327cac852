#pragma once

#include <QLabel>
#include <QString>

// A one-line label that shows as much of its text as fits, cut with an ellipsis, and the whole
// text in its tooltip when it is cut.
class ElidedLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent);

  void setFullText(const QString& text);
  const QString& fullText() const noexcept { return fullText_; }

  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString fullText_;
};
