// The built program's outputs where they go: into a named pipe, standard output and a full
// device without replacing them, and long or early-year runs whole and valid.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "LoPan.h"
#include "RunFlystar.h"

namespace {

// Run without a display, as from a script, its messages in English; standard output into
// `standardOutputFile` when one is named.
Ran Flystar(const QStringList& arguments, const QString& standardOutputFile = {}) {
  return RunFlystar(arguments, InEnglish(EnvironmentWithoutDisplay()), {}, standardOutputFile);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool IsFifo(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A named pipe in a scratch folder, with its reader: the test itself, which opens it before the
// writer (without waiting) and reads what the pipe holds once the writer has finished. The
// pipe is made large enough for any output here, so the writer never waits for the reader.
class Fifo {
 public:
  explicit Fifo(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0) return;
    reader_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    constexpr int kRoom = 1024 * 1024;  // the most an unprivileged process may ask for
    if (reader_ >= 0 && ::fcntl(reader_, F_SETPIPE_SZ, kRoom) < kRoom) {
      ::close(reader_);
      reader_ = -1;
    }
  }
  ~Fifo() {
    if (reader_ >= 0) ::close(reader_);
  }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  bool isOpen() const { return reader_ >= 0; }
  // Everything written into the pipe so far.
  QByteArray received() const {
    QByteArray all;
    char chunk[65536];
    for (ssize_t n; (n = ::read(reader_, chunk, sizeof chunk)) > 0;) all.append(chunk, n);
    return all;
  }

 private:
  QString path_;
  int reader_ = -1;
};

struct PipedCase {
  const char* format;
  QByteArray start;  // the first bytes of what the reader gets
};

void PrintTo(const PipedCase& c, std::ostream* os) { *os << c.format; }

class CommandLineIntoAFifo : public testing::TestWithParam<PipedCase> {};

TEST_P(CommandLineIntoAFifo, WritesIntoThePipeAndLeavesItAPipe) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("charts"));
  const Fifo fifo(path);
  ASSERT_TRUE(fifo.isOpen());
  const Ran run = Flystar({"--year", "113", "--sitting", "丙", "--format",
                           QString::fromLatin1(GetParam().format), "--output", path});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_TRUE(fifo.received().startsWith(GetParam().start));
  EXPECT_TRUE(IsFifo(path)) << "the pipe was replaced";
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("charts")});
}

INSTANTIATE_TEST_SUITE_P(Formats, CommandLineIntoAFifo,
                         testing::Values(PipedCase{"json", "{\"year\":113"},
                                         PipedCase{"png", "\x89PNG"}, PipedCase{"pdf", "%PDF-"}));

// /dev/stdout names the file the program already has open as its standard output (here a
// pipe to the test), as does a link to /proc/self/fd/1: both are written into.
TEST(CommandLineIntoStandardOutput, ByItsNameItIsWrittenIntoNotReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString link = dir.filePath(QStringLiteral("out.json"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/fd/1"), link));
  for (const QString& path : {link, QStringLiteral("/dev/stdout")}) {
    SCOPED_TRACE(path.toStdString());
    const Ran run =
        Flystar({"--year", "113", "--sitting", "丙", "--format", "json", "--output", path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("{\"year\":113,\"sitting\":\"丙\"")) << run.out.toStdString();
    EXPECT_EQ(run.out.count('\n'), 1);
  }
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), QStringLiteral("/proc/self/fd/1"));
}

// /dev/full takes no byte: a device, so the program writes into it (never beside it) and
// reports the system's reason in one line.
TEST(CommandLineIntoAFullDevice, OneChartEndsWithStatusOneAndOneLineSayingWhy) {
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  for (const char* format : {"json", "png"}) {
    SCOPED_TRACE(format);
    const Ran run =
        Flystar({"--year", "113", "--sitting", "丙", "--format", format, "--output", "/dev/full"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("flystar: cannot write '/dev/full': %1\n").arg(SystemReason(ENOSPC)));
  }
}

// Standard output opened on /dev/full: one chart, the help and the version each end with
// status 1 and one line saying why, although each is far smaller than any buffer.
TEST(CommandLineIntoAFullStandardOutput, EveryTextEndsWithStatusOneAndOneLineSayingWhy) {
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  const QString why =
      QStringLiteral("flystar: cannot write to standard output: %1\n").arg(SystemReason(ENOSPC));
  for (const QStringList& arguments :
       {QStringList{"--year", "113", "--sitting", "丙", "--format", "json"},
        QStringList{"--year", "113", "--sitting", "丙"}, QStringList{"--help"},
        QStringList{"--version"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Ran run = Flystar(arguments, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.err), why);
  }
}

// The charts' lines, each parsed: its year and sitting.
struct Line {
  int year;
  QString sitting;
};

std::vector<Line> ParsedLines(const QByteArray& out) {
  std::vector<Line> lines;
  QList<QByteArray> texts = out.split('\n');
  EXPECT_TRUE(texts.last().isEmpty()) << "ends with a newline";
  texts.removeLast();
  for (const QByteArray& text : texts) {
    QJsonParseError error{};
    const QJsonDocument chart = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " in " << text.toStdString();
    lines.push_back({chart.object().value(QLatin1String("year")).toInt(-1),
                     chart.object().value(QLatin1String("sitting")).toString()});
  }
  return lines;
}

// Every year from `first` to `last`, each with the 24 mountains in compass order.
void ExpectEveryChart(const std::vector<Line>& lines, int first, int last) {
  ASSERT_EQ(lines.size(), static_cast<std::size_t>((last - first + 1) * 24));
  std::size_t i = 0;
  for (int year = first; year <= last; ++year) {
    for (const std::string_view mountain : loshu::kMountainsClockwise) {
      EXPECT_EQ(lines[i].year, year) << "line " << i + 1;
      EXPECT_EQ(lines[i].sitting.toStdString(), mountain) << "line " << i + 1;
      ++i;
    }
  }
}

// The first years have one digit or two: each line stays valid JSON.
TEST(CommandLineJson, TheFirstYearsAreValidJsonEachLine) {
  const Ran run = Flystar({"--year", "1..12", "--sitting", "all", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  ExpectEveryChart(ParsedLines(run.out), 1, 12);
  const Ran ten = Flystar({"--year", "10", "--sitting", "子", "--format", "json"});
  ASSERT_EQ(ten.status, 0) << ten.err.toStdString();
  EXPECT_TRUE(ten.out.startsWith("{\"year\":10,\"sitting\":\"子\"")) << ten.out.toStdString();
  EXPECT_EQ(ParsedLines(ten.out).size(), 1u);
}

// Every year the program draws with every mountain, 189 x 24 = 4,536 charts and some megabytes,
// written in many pieces: whole, in order, and the same as the run split by years.
TEST(CommandLineJson, AnOutputOfManyPiecesIsWholeAndTheSameAsItsPartsRunApart) {
  const Ran whole = Flystar({"--year", "1..189", "--sitting", "all", "--format", "json"});
  ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
  ASSERT_GT(whole.out.size(), 64 * 1024);
  ExpectEveryChart(ParsedLines(whole.out), 1, 189);
  QByteArray parts;
  for (const char* years : {"1..60", "61..120", "121..189"}) {
    const Ran part = Flystar({"--year", years, "--sitting", "all", "--format", "json"});
    ASSERT_EQ(part.status, 0) << part.err.toStdString();
    parts += part.out;
  }
  EXPECT_TRUE(whole.out == parts);
}

}  // namespace
