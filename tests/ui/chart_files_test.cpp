// What the window's copy, save and print give: the chart as the screen shows it, without the
// window's margins, into any kind of file, with a reason when it cannot.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "OwnSettings.h"
#include "Pdf.h"
#include "Pixels.h"
#include "ShownWindow.h"

namespace {

// The window on ROC 113, sitting 丙, shown and painted once.
class ChartMenuFiles : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(QDate(2024, 6, 1)));
    ASSERT_TRUE(dir.isValid());
  }

  // Sizes the window so that its chart's image is `size` (logical pixels).
  void SizeImage(QSize size) {
    form->resize(form->size() + size - p2->size());
    Settle();
    ASSERT_EQ(p2->size(), size);
  }

  QImage Copied() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
  }

  QImage SavedPng(const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_EQ(form->saveChart(path, QStringLiteral("png")), QString());
    return QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir dir;
};

TEST_F(ChartMenuFiles, CopyAndSaveGiveTheSamePictureAtTheScreensPixels) {
  form->copyChart();
  const QImage copied = Copied().convertToFormat(QImage::Format_RGB32);
  const QImage saved = SavedPng(QStringLiteral("chart.png"));
  EXPECT_EQ(saved.size(), QSize(472, 471) * p2->devicePixelRatioF());
  EXPECT_EQ(copied, saved);
}

// A large window shows the chart in the middle of white margins: a picture holds the chart,
// its frame lines at its first and last columns, and no more.
TEST_F(ChartMenuFiles, APictureFromALargeWindowHoldsTheChartWithoutTheMargins) {
  SizeImage(QSize(1400, 700));  // cells of 233 pixels: a grid of 700 with its last line
  const QImage saved = SavedPng(QStringLiteral("wide.png"));
  const qreal scale = p2->devicePixelRatioF();
  EXPECT_NEAR(saved.width(), 700 * scale, 1);
  EXPECT_NEAR(saved.height(), 700 * scale, 1);
  const auto column = [&](int x) { return QRect(x, 0, 1, saved.height()); };
  EXPECT_TRUE(pixels::AnyIn(saved, column(0), pixels::IsBlack)) << "the frame's top line starts";
  EXPECT_TRUE(pixels::AnyIn(saved, column(saved.width() - 1), pixels::IsBlack))
      << "the frame's right line";
  form->copyChart();
  EXPECT_EQ(Copied().convertToFormat(QImage::Format_RGB32), saved);
}

// The same chart square in a wide window and a tall one gives the same page.
TEST_F(ChartMenuFiles, APageIsTheSameWhateverTheWindowsShape) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const auto page = [&](QSize image, const QString& name) {
    SizeImage(image);
    const QString path = dir.filePath(name);
    EXPECT_EQ(form->saveChart(path, QStringLiteral("pdf")), QString());
    return PdfFirstPageImage(path, 36);
  };
  const QImage wide = page(QSize(900, 600), QStringLiteral("wide.pdf"));
  const QImage tall = page(QSize(600, 900), QStringLiteral("tall.pdf"));
  ASSERT_FALSE(wide.isNull());
  EXPECT_EQ(wide, tall);
}

bool IsFifo(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A named pipe's reader: opened before the writer without waiting, with room in the pipe for
// the whole chart, and read once the writer is done.
TEST_F(ChartMenuFiles, SavingIntoANamedPipeWritesIntoItAndLeavesItAPipe) {
  const QString path = dir.filePath(QStringLiteral("chart.png"));
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
  const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  constexpr int kRoom = 1024 * 1024;
  ASSERT_GE(::fcntl(reader, F_SETPIPE_SZ, kRoom), kRoom);
  EXPECT_EQ(form->saveChart(path, QStringLiteral("png")), QString());
  QByteArray received;
  char chunk[65536];
  for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, n);
  ::close(reader);
  EXPECT_EQ(QImage::fromData(received, "PNG").convertToFormat(QImage::Format_RGB32),
            SavedPng(QStringLiteral("file.png")));
  EXPECT_TRUE(IsFifo(path)) << "the pipe was replaced";
}

// A save that fails says why in the system's words, never "Unknown error".
TEST_F(ChartMenuFiles, AFailedSaveOrPrintSaysWhy) {
  // The reasons checked are the English ones, Qt's own words among them: the window is
  // switched to English as its menu does, remembering it in the test's own settings.
  const QTemporaryDir settings;
  KeepSettingsIn(settings);
  QAction* english = form->findChild<QAction*>(QStringLiteral("language-en"));
  ASSERT_NE(english, nullptr);
  english->trigger();
  const QString noEntry = QString::fromLocal8Bit(std::strerror(ENOENT));
  EXPECT_EQ(form->saveChart(QStringLiteral("/proc/x.png"), QStringLiteral("png")), noEntry);
  EXPECT_EQ(
      form->saveChart(dir.filePath(QStringLiteral("missing/chart.svg")), QStringLiteral("svg")),
      noEntry);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("missing/printed.pdf")));
  EXPECT_EQ(form->printChart(printer), noEntry);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// 坐亥向巳: the title holds 巳, the chart 一, 二, 八 and 艮, whose glyphs CJK fonts share with
// radicals (⼀ U+2F00, ⼆ U+2F06, ⼋ U+2F0B, ⾉ U+2F89, ⺒ U+2E92). A page printed to a PDF file
// reads back as the ideographs, as a PDF the program writes does.
TEST_F(ChartMenuFiles, APagePrintedToPdfReadsBackAsTheIdeographsNotRadicals) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  cm->setCurrentIndex(cm->findText(QStringLiteral("亥")));
  Settle();
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_EQ(form->printChart(printer), QString());
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  const QString& page = pages.front();
  EXPECT_TRUE(page.contains(QStringLiteral("民國113年 坐亥向巳 九運"))) << page.toStdString();
  for (const QString& ideograph : {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("八"),
                                   QStringLiteral("艮"), QStringLiteral("巳")}) {
    EXPECT_TRUE(page.contains(ideograph)) << ideograph.toStdString();
  }
  for (const QChar c : page) {
    EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF)
        << "a radical U+" << std::hex << c.unicode();
  }
}

// Printed on the printer's own paper and margins (here a PDF printer's defaults), the chart
// fills the printable width, its texts 11 pixels (8 points at 96 an inch, to Qt's whole pixel)
// scaled from its 472-pixel square to that width, against the title's 14 points; every word
// lies inside the printable area.
TEST_F(ChartMenuFiles, APrintedPageKeepsTheChartsTextSizeAndItsMargins) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
  ASSERT_GT(printable.height(), printable.width() + 100) << "a portrait page";
  ASSERT_EQ(form->printChart(printer), QString());
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(-1));
  static const QRegularExpression kWord(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  double title = 0;
  double trigram = 0;
  int words = 0;
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  for (auto match = kWord.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch word = match.next();
    const QRectF box(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                     QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()));
    EXPECT_TRUE(printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box))
        << word.captured(5).toStdString();
    if (word.captured(5) == QStringLiteral("民國113年")) title = box.height();
    if (word.captured(5) == QStringLiteral("坎")) trigram = box.height();
    ++words;
  }
  EXPECT_GT(words, 100) << "the chart's texts";
  ASSERT_GT(title, 0);
  EXPECT_NEAR(trigram / title, 11 * printable.width() / 472 / 14, 0.01);
}

}  // namespace
