// Writing an output file: a regular file is replaced whole or not at all, while a device or a
// pipe is written straight into and stays what it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <thread>

#include "SafeFile.h"
#include "Written.h"

namespace {

// The system's own words for an errno value, as the messages carry them.
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void putFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

struct stat statOf(const QString& path, bool followLinks = true) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  const int result =
      followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
  EXPECT_EQ(result, 0) << path.toStdString();
  return info;
}

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString pathOf(const QString& name) const { return folder_.filePath(name); }
  // Everything in the folder: no temporary file may be left beside the target.
  QStringList entries() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }
  QTemporaryDir folder_;
};

TEST_F(SafeFileTest, ReplacesARegularFileWholeWithANewFile) {
  const QString path = pathOf(QStringLiteral("chart.txt"));
  putFile(path, "the old chart\n");
  const ino_t oldInode = statOf(path).st_ino;

  SafeFile file(path);
  EXPECT_TRUE(file.replacesWhole());
  ASSERT_EQ(said(file.open()), QString());
  file.device().write("the new ");
  // Until the commit, the old file is there as it was.
  EXPECT_EQ(contentOf(path), "the old chart\n");
  file.device().write("chart\n");
  EXPECT_EQ(said(file.commit()), QString());

  EXPECT_EQ(contentOf(path), "the new chart\n");
  // A new file took the old one's name, rather than the old one being overwritten in place.
  EXPECT_NE(statOf(path).st_ino, oldInode);
  EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.txt")});
}

TEST_F(SafeFileTest, WritesAFileThatDidNotExist) {
  const QString path = pathOf(QStringLiteral("new.txt"));
  EXPECT_EQ(said(writeSafely(path, [](QIODevice& out) { return out.write("見") == 3; })),
            QString());
  EXPECT_EQ(contentOf(path), "見");
}

TEST_F(SafeFileTest, AWriterThatFailsMidwayLeavesTheOldFileAndSaysWhy) {
  const QString path = pathOf(QStringLiteral("chart.txt"));
  putFile(path, "the old chart\n");

  const QString why = said(writeSafely(path, [](QIODevice& out) {
    out.write("half of a new");
    return false;  // as a writer whose picture could not be made
  }));

  EXPECT_TRUE(why.startsWith(QStringLiteral("cannot write '%1': ").arg(path))) << why.toStdString();
  EXPECT_FALSE(why.contains(QStringLiteral("Unknown error"))) << why.toStdString();
  EXPECT_EQ(contentOf(path), "the old chart\n");
  EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.txt")});
}

// All or nothing for a new file too: nothing was there, and nothing is left, half written or
// empty, nor a temporary file beside it.
TEST_F(SafeFileTest, AWriterThatFailsWhereNoFileWasLeavesNoFile) {
  const QString path = pathOf(QStringLiteral("new.txt"));
  const QString why = said(writeSafely(path, [](QIODevice& out) {
    out.write("half of a new");
    return false;
  }));
  EXPECT_TRUE(why.startsWith(QStringLiteral("cannot write '%1': ").arg(path))) << why.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(entries(), QStringList());

  // And a writer that says why it stopped.
  const QString reason = said(writeSafelyOrSayWhy(path, [](QIODevice& out) {
    out.write("half");
    return QStringLiteral("the picture could not be made");
  }));
  EXPECT_EQ(reason, QStringLiteral("cannot write '%1': the picture could not be made").arg(path));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(entries(), QStringList());
}

TEST_F(SafeFileTest, CancelledOrNeverCommittedLeavesTheOldFile) {
  const QString path = pathOf(QStringLiteral("chart.txt"));
  putFile(path, "the old chart\n");
  {
    SafeFile cancelled(path);
    ASSERT_EQ(said(cancelled.open()), QString());
    cancelled.device().write("cancelled");
    cancelled.cancel();
  }
  {
    SafeFile abandoned(path);
    ASSERT_EQ(said(abandoned.open()), QString());
    abandoned.device().write("abandoned");
  }
  EXPECT_EQ(contentOf(path), "the old chart\n");
  EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.txt")});
}

TEST_F(SafeFileTest, AFolderThatDoesNotExistIsNamedWithTheSystemsReason) {
  const QString path = pathOf(QStringLiteral("no such folder/chart.txt"));
  const auto failure = writeSafely(path, [](QIODevice& out) { return out.write("x") == 1; });
  ASSERT_TRUE(failure);
  // The parts apart, for a window that names the file itself, and the sentence whole.
  EXPECT_EQ(failure->path, path);
  EXPECT_EQ(failure->reason, systemReason(ENOENT));
  EXPECT_EQ(failure->message(),
            QStringLiteral("cannot write '%1': %2").arg(path, systemReason(ENOENT)));
  EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("no such folder"))));
}

TEST_F(SafeFileTest, AFolderThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const QString path = pathOf(QStringLiteral("locked/chart.txt"));
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("locked")));
  putFile(path, "the old chart\n");
  ASSERT_TRUE(QFile::setPermissions(pathOf(QStringLiteral("locked")),
                                    QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  const QString why = said(writeSafely(path, [](QIODevice& out) { return out.write("new") == 3; }));

  QFile::setPermissions(pathOf(QStringLiteral("locked")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(why, QStringLiteral("cannot write '%1': %2").arg(path, systemReason(EACCES)));
  EXPECT_EQ(contentOf(path), "the old chart\n");
}

TEST_F(SafeFileTest, AFolderAsTheTargetIsRefusedAndLeftAlone) {
  const QString why =
      said(writeSafely(folder_.path(), [](QIODevice& out) { return out.write("x") == 1; }));
  EXPECT_EQ(why, QStringLiteral("cannot write '%1': it is a folder").arg(folder_.path()));
  EXPECT_TRUE(QFileInfo(folder_.path()).isDir());
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SafeFileTest, ALinkToARegularFileIsWrittenThroughAndStaysALink) {
  const QString target = pathOf(QStringLiteral("target.txt"));
  const QString link = pathOf(QStringLiteral("link.txt"));
  putFile(target, "old");
  ASSERT_TRUE(QFile::link(target, link));

  EXPECT_EQ(said(writeSafely(link, [](QIODevice& out) { return out.write("new") == 3; })),
            QString());

  EXPECT_TRUE(S_ISLNK(statOf(link, false).st_mode));
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("link.txt"), QStringLiteral("target.txt")}));
}

TEST_F(SafeFileTest, AFifoIsWrittenStraightToItsReaderAndStaysAFifo) {
  const QString path = pathOf(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  // The read end is opened first, without waiting for a writer, and the test holds a write end
  // of its own until the file is open, so that the reader cannot see the end before the writer
  // came. A writer that replaced the FIFO instead of opening it leaves the reader with nothing
  // once the test lets go, so a fault ends the test rather than hanging it.
  const QByteArray name = QFile::encodeName(path);
  const int readEnd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(readEnd, 0);
  ASSERT_EQ(::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK), 0);
  const int heldWriteEnd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(heldWriteEnd, 0);
  // Far more than a pipe holds, so that the writer must wait for the reader as it goes.
  QByteArray sent;
  for (int line = 0; line < 40000; ++line) sent += QByteArray::number(line) + " 坐丙向壬\n";
  QByteArray received;
  std::thread reader([readEnd, &received] {
    char buffer[4096];
    for (ssize_t got; (got = ::read(readEnd, buffer, sizeof buffer)) > 0;)
      received.append(buffer, got);
    ::close(readEnd);
  });

  SafeFile file(path);
  const bool replacesWhole = file.replacesWhole();
  std::optional<WriteFailure> why = file.open();
  ::close(heldWriteEnd);
  if (!why) {
    EXPECT_EQ(file.device().write(sent), sent.size());
    why = file.commit();
  }
  reader.join();

  EXPECT_FALSE(replacesWhole);
  EXPECT_EQ(said(why), QString());
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
  EXPECT_TRUE(S_ISFIFO(statOf(path).st_mode));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("pipe")});
}

// /dev/full is opened for writing straight, as the program would open any device: every write
// fails with "No space left on device", which the message must carry, and the device must still
// be the same device afterwards.
TEST(SafeFileDevice, AFullDeviceSaysItIsFullAndStaysADevice) {
  const QString path = QStringLiteral("/dev/full");
  if (!QFileInfo::exists(path)) GTEST_SKIP() << "no /dev/full here";
  const struct stat before = statOf(path);
  ASSERT_TRUE(S_ISCHR(before.st_mode));

  SafeFile file(path);
  ASSERT_FALSE(file.replacesWhole());
  ASSERT_EQ(said(file.open()), QString());
  EXPECT_EQ(file.device().write("113 坐丙向壬\n"), -1);
  const QString why = said(file.commit());

  EXPECT_EQ(why, QStringLiteral("cannot write '/dev/full': %1").arg(systemReason(ENOSPC)));
  const struct stat after = statOf(path);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
}

// A name under /proc for a file the process already has open (as /dev/stdout is when standard
// output goes to a file) must reach that open file: a new file put in its place would leave the
// open one with the old content.
TEST(SafeFileDevice, AFileAlreadyOpenThroughProcGetsTheWritesItself) {
  QTemporaryFile held;
  ASSERT_TRUE(held.open());
  ASSERT_EQ(held.write("the old content, longer than the new"), 36);
  ASSERT_TRUE(held.flush());
  const QString path = QStringLiteral("/proc/self/fd/%1").arg(held.handle());
  if (!QFileInfo::exists(path)) GTEST_SKIP() << "no /proc here";

  EXPECT_EQ(said(writeSafely(path, [](QIODevice& out) { return out.write("new") == 3; })),
            QString());

  ASSERT_TRUE(held.seek(0));
  EXPECT_EQ(held.readAll(), "new");
}

// A writer that stops says why in its own words, unless a write to the file failed: then the
// file's own reason is the truer one.
TEST_F(SafeFileTest, AWriterThatStopsGivesItsOwnReasonAndTheOldFileStays) {
  const QString path = pathOf(QStringLiteral("chart.png"));
  putFile(path, "the old chart\n");
  const auto failure = writeSafelyOrSayWhy(path, [](QIODevice& out) {
    out.write("half");
    return QStringLiteral("the PNG cannot be encoded");
  });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, path);
  EXPECT_EQ(failure->reason, QStringLiteral("the PNG cannot be encoded"));
  EXPECT_EQ(contentOf(path), "the old chart\n");
}

TEST(SafeFileDevice, AFailedWriteGivesTheDevicesReasonOverTheWriters) {
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  const auto failure = writeSafelyOrSayWhy(QStringLiteral("/dev/full"), [](QIODevice& out) {
    return out.write("113 坐丙向壬\n") < 0 ? QStringLiteral("stopped") : QString();
  });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, systemReason(ENOSPC));
}

// The sentence every way out shows, worded once.
TEST(WriteFailureMessage, NamesTheFileThenTheReason) {
  EXPECT_EQ((WriteFailure{QStringLiteral("/x/挨星.png"), QStringLiteral("No space left on device")}
                 .message()),
            QStringLiteral("cannot write '/x/挨星.png': No space left on device"));
  EXPECT_EQ((WriteFailure{QString(), QStringLiteral("the file has no name")}.message()),
            QStringLiteral("cannot write a file without a name"));
}

// A device whose error carries no text of the system's still gets a reason.
TEST(FailureReason, ADeviceWithoutATextOfItsOwnGetsOneFromItsErrorCode) {
  class Silent : public QFile {
   public:
    using QFile::QFile;
    void forgetText() { setErrorString(QString()); }
  };
  Silent file(QStringLiteral("/nonexistent folder/x"));
  ASSERT_FALSE(file.open(QIODevice::ReadOnly));
  ASSERT_EQ(file.error(), QFileDevice::OpenError);
  file.forgetText();
  EXPECT_EQ(failureReason(file), QStringLiteral("the file could not be opened"));

  const QFile untouched(QStringLiteral("x"));  // no error at all: Qt's text is "Unknown error"
  EXPECT_FALSE(failureReason(untouched).isEmpty());
  EXPECT_NE(failureReason(untouched), QStringLiteral("Unknown error"));
}

}  // namespace
