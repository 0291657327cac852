#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <vector>

// A PDF read back with poppler's tools, as a reader of the file would see it.

// Whether pdftotext and pdfinfo (poppler-utils) are installed.
inline bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The text of each page, laid out as on the page; empty when it cannot be read.
inline QStringList PdfPages(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The pages pdfinfo counts; -1 when it cannot say.
inline int PdfPageCount(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  if (!pdfinfo.waitForFinished(-1)) return -1;
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

// `bytes` kept as a file at `path`, to be read back.
inline bool SavedAs(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first page of the PDF at `path` as poppler draws it at `dpi`; null when it cannot.
inline QImage PdfFirstPageImage(const QString& path, int dpi) {
  const QString stem = path + QStringLiteral(".page");
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), path, stem});
  if (!pdftoppm.waitForFinished(-1) || pdftoppm.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A word on a page as poppler reads it, with its box in points from the page's top left.
struct PdfWord {
  QString text;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

struct PdfPageWords {
  double width = 0;  // the page's, in points
  double height = 0;
  std::vector<PdfWord> words;
};

// The words of page `page` (1 first) of the PDF at `path` with their boxes; no words when it
// cannot be read.
inline PdfPageWords PdfWordsOf(const QString& path, int page) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
  PdfPageWords read;
  if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0) return read;
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  const QRegularExpression pageSize(
      QString::fromLatin1(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
  const QRegularExpressionMatch size = pageSize.match(html);
  if (size.hasMatch()) {
    read.width = size.captured(1).toDouble();
    read.height = size.captured(2).toDouble();
  }
  const QRegularExpression word(QString::fromLatin1(
      R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    read.words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return read;
}
