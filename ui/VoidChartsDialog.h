#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>

#include "ChartChoice.h"

// 空亡兩盤: on a bearing in the void, the charts of the mountains on both sides of it side by
// side, with the advice to measure again, drawn as the report draws them.
class VoidChartsDialog final : public QDialog {
  Q_OBJECT

 public:
  VoidChartsDialog(const loshu::ChartChoice& choice, QWidget* parent);

  // The picture shown: white where there is no void.
  const QImage& picture() const noexcept { return picture_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The title, and the charts with their words, in the language the window speaks.
  void retranslate();

  loshu::ChartChoice choice_;
  QImage picture_;
  QLabel shown_;
};
