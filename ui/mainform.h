#pragma once

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <optional>

#include "ChartImage.h"
#include "ChartOptions.h"
#include "LoPan.h"

// The program's one window: a year list and a sitting-mountain list above the chart. Every
// paint of the chart, and with it every choice the user makes in either list, redraws the chart
// from scratch (b1Click).
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // today: the date whose ROC year is preselected.
  explicit TForm1(QDate today = QDate::currentDate(), QWidget* parent = nullptr);
  ~TForm1() override;

  // The redraw: clears the picture to white and draws the chart of the selected year and
  // mountain, fitted to the picture. With no year selected it reports that once and keeps the
  // chart it had.
  void b1Click();

  // The chart of the latest redraw that succeeded; null before the first.
  const TLoPan* chart() const noexcept { return LoPan.get(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate(QDate today);
  void reportBadYear(const QString& yearText);
  // The picture's size: the image's, but never larger than the screen, which is all of it
  // that can ever be seen.
  QSize pictureSize() const;

  QFrame Panel1;
  QLabel Label1;
  QComboBox cb;  // ROC years 60 to 120
  QLabel Label2;
  QComboBox cm;  // the 24 mountains
  QLabel Panel2;
  ChartImage p2;
  // The top panel above the chart's panel, and the image filling that panel inside its bevel.
  QVBoxLayout column_{this};
  QVBoxLayout inside_{&Panel2};
  std::unique_ptr<TLoPan> LoPan;  // draws on p2's picture, so it goes after p2
  loshu::ChartOptions options_;
  // Like the other children a member of the window, made the first time it is needed.
  std::optional<QMessageBox> yearReport_;
  bool yearReported_ = false;  // until a year is picked, the missing year is reported once
};
