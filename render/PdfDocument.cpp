/*
 * Makes the program's PDFs: the caller's painting function draws the pages into a memory buffer at
 * kPdfDpi with the given layout, the finished bytes get their characters' names corrected, and
 * only then is the whole written out; an empty string means it was written, else a translated
 * reason.
 */
#include "PdfDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "QtWorkarounds.h"
#include "SafeFile.h"

QPageLayout a4Portrait(qreal marginMm) {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}

QString writePdfDocument(QIODevice& out, const QPageLayout& layout, const QString& title,
                         const std::function<void(QPainter&, QPdfWriter&)>& paint) {
  // Buffered whole, so a failed begin or end returns before anything reaches `out`.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kPdfDpi);
  pdf.setPageLayout(layout);
  pdf.setCreator(QStringLiteral("flystar"));
  pdf.setTitle(title);
  QPainter painter;
  if (!painter.begin(&pdf))
    return QCoreApplication::translate("PdfDocument", "the PDF cannot be drawn");
  paint(painter, pdf);
  if (!painter.end()) return QCoreApplication::translate("PdfDocument", "the PDF cannot be drawn");
  QByteArray bytes = buffer.buffer();
  nameIdeographsNotRadicals(bytes);
  return writeAll(out, bytes);
}
