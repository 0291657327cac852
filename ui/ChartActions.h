#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class ChartImage;
class QImage;
class QPrinter;
class QWidget;
class WindowModel;

// Copy, save and print of the chart the window's model has chosen, whether or not the window
// has painted since: the chart's square as the screen shows it, at the image's device pixels,
// with its text beside it on the clipboard; a file in the format named (png: the same picture;
// svg or pdf: laid out at the chart's square), written as SafeFile writes; one page on a
// printer, fitted as vectors. Saving and printing return why they could not (a file then as it
// was), or an empty text.
class ChartActions final : public QObject {
  Q_OBJECT

 public:
  // image: whose size and pixel density the copies take; window: the dialogs' parent.
  ChartActions(const WindowModel& model, const ChartImage& image, QWidget* window);

  void copyChart() const;
  QString saveChart(const QString& path, const QString& format) const;
  QString printChart(QPrinter& printer) const;

  // With their dialogs, and a message when they fail.
  void askAndSave() const;
  void askAndPrint() const;

 private:
  QImage shownChart() const;
  // The picture's size: the image's, but never larger than the screen, which is all of it
  // that can ever be seen.
  QSize pictureSize() const;
  // The chart's square of the picture, in logical pixels: what vector files and pages are laid
  // out at, the same whatever the window's shape.
  QSize chartSize() const;

  const WindowModel& model_;
  const ChartImage& image_;
  QWidget* window_;
};
