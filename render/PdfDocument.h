#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;
class QPdfWriter;

// The program's PDFs, the charts' pages and the client's report alike, all made one way.

// Dots per inch of every PDF: fine enough that placing text and lines by whole dots is exact.
inline constexpr int kPdfDpi = 1200;
// The A4 page, portrait, with a margin of `marginMm` millimetres on every side.
QPageLayout a4Portrait(qreal marginMm);

// A PDF of `layout`'s pages, made by "flystar" and titled `title`, drawn by `paint` (on a
// painter already active on the writer, which starts new pages) and then written to `out`
// whole, with the characters' names corrected (nameIdeographsNotRadicals). Empty when it was
// written, else why not.
QString writePdfDocument(QIODevice& out, const QPageLayout& layout, const QString& title,
                         const std::function<void(QPainter&, QPdfWriter&)>& paint);
