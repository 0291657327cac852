/*
 * Copies, saves and prints the chart chosen in the window's model, drawing it afresh rather than
 * taking the window's pixels. pictureSize and chartSize give the raster and logical sizes that
 * every output uses. shownChart paints a raster through Redraw for the clipboard and PNG files,
 * while other formats and PDF pages are written from the chart series at chartSize. File outputs
 * go through writeSafelyOrSayWhy and return a reason or an empty text; the ask methods add the
 * dialogs and a warning box on failure.
 */
#include "ChartActions.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <memory>

#include "ChartExport.h"
#include "ChartImage.h"
#include "ChartPicture.h"
#include "ChartSquare.h"
#include "Formats.h"
#include "Outputs.h"
#include "Redraw.h"
#include "SafeFile.h"
#include "TranslatedTerms.h"
#include "Utf8.h"
#include "WindowModel.h"

ChartActions::ChartActions(const WindowModel& model, const ChartImage& image, QWidget* window)
    : QObject(window), model_(model), image_(image), window_(window) {}

QSize ChartActions::pictureSize() const {
  const QScreen* screen = image_.screen();
  // Clamped in each dimension by boundedTo: a 3000×800 image on a 1920×1080 screen gives 1920×800.
  // With no screen, the image's own size.
  return screen ? image_.size().boundedTo(screen->size()) : image_.size();
}

QSize ChartActions::chartSize() const { return chartSquare(pictureSize()).size(); }

// Drawn afresh by the one redraw, as the window draws it, so that it is the chart chosen even
// where the window has not painted since (hidden, or minimised).
QImage ChartActions::shownChart() const {
  const QSize size = pictureSize();
  ChartPicture picture;
  // Fitted at the image's device pixel ratio, so the copy has as many device pixels as the screen
  // shows.
  picture.fit(size, image_.devicePixelRatioF());
  picture.paint([&](loshu::ChartSurface& surface) {
    // The callers check model_.choice() before this is reached, and cast() is then dereferenced.
    loshu::Redraw(surface, *model_.cast(), size.width(), size.height(), translatedTerms());
  });
  // Cut down to the chart's square of the drawn picture.
  return chartSquareOf(picture.image());
}

void ChartActions::copyChart() const {
  // With no chosen year nothing is copied and nothing is said.
  if (!model_.choice()) return;
  auto data = std::make_unique<QMimeData>();
  data->setImageData(shownChart());
  // Plain text goes beside the image on the clipboard, so a paste into text gets words.
  data->setText(fromUtf8(loshu::PlainText(*model_.cast(), translatedTerms())));
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it now
}

QString ChartActions::saveChart(const QString& path, const QString& format) const {
  const OutputKind* kind = outputNamed(format);
  if (!model_.choice()) return tr("no year is selected");
  // An unknown name, or a kind without a dialog filter, is refused.
  if (!kind || kind->filter.empty()) return tr("'%1' is not a format").arg(format);
  const auto write = [&](QIODevice& out) {
    // PNG is the same raster as the copy; every other kind writes from the series at chartSize.
    if (kind->format == OutputFormat::Png) return writePngImage(out, shownChart());
    return kind->write(out, loshu::ChartSeries::Of(*model_.cast()), chartSize());
  };
  const std::optional<WriteFailure> failure = writeSafelyOrSayWhy(path, write);
  return failure ? failure->reason : QString();
}

// A suffix typed in the name chooses the format; else the dialog's file type does (saveTarget).
void ChartActions::askAndSave() const {
  const std::optional<loshu::ChartChoice>& choice = model_.choice();
  if (!choice) return;
  QStringList filters;
  // Filters follow kOutputs' order, and the first one listed starts selected.
  for (const OutputKind& kind : kOutputs) {
    if (!kind.filter.empty()) filters << fromUtf8(kind.filter);
  }
  QString selected = filters.front();
  // The suggested name is built from the chosen year and sitting.
  const QString suggested = tr("挨星-%1-%2.png").arg(choice->year).arg(fromUtf8(choice->sitting));
  const QString typed = QFileDialog::getSaveFileName(window_, tr("另存新檔"), suggested,
                                                     filters.join(QStringLiteral(";;")), &selected);
  if (typed.isEmpty()) return;
  // saveTarget settles the path and kind from the typed name and the selected filter.
  const SaveTarget target = saveTarget(typed, selected);
  const QString failure = saveChart(target.path, fromUtf8(target.kind->name));
  if (!failure.isEmpty()) {
    QMessageBox::warning(window_, tr("另存新檔"),
                         tr("無法儲存 %1：%2").arg(QDir::toNativeSeparators(target.path), failure));
  }
}

// A page printed to a PDF file is written by the one PDF writer, which names the characters
// right (QtWorkarounds), on the paper chosen; a printer gets the same pages through QPainter.
QString ChartActions::printChart(QPrinter& printer) const {
  if (!model_.choice()) return tr("no year is selected");
  const loshu::ChartSeries charts = loshu::ChartSeries::Of(*model_.cast());
  const QString file = printer.outputFileName();
  // Only printing to a named PDF file goes through writePdf; PDF output with no file name takes
  // the QPainter path.
  if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
    const QPageLayout layout = printer.pageLayout();
    const auto write = [&](QIODevice& out) { return writePdf(out, charts, chartSize(), layout); };
    const std::optional<WriteFailure> failure = writeSafelyOrSayWhy(file, write);
    return failure ? failure->reason : QString();
  }
  QPainter painter;
  if (!painter.begin(&printer)) return tr("the printer did not take the job");
  paintPages(painter, printer, charts, chartSize());
  // Either painter.end failing or the printer's state showing an error counts as a failure.
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    return tr("the printer reported an error");
  }
  return {};
}

void ChartActions::askAndPrint() const {
  if (!model_.choice()) return;
  // HighResolution lays the pages out at the printer's own resolution.
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(chartTitle(*model_.cast()));
  QPrintDialog dialog(&printer, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString failure = printChart(printer);
  if (!failure.isEmpty()) {
    QMessageBox::warning(window_, tr("列印"), tr("無法列印：%1").arg(failure));
  }
}
