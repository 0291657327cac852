// Telling whether a case's file was changed on disk since it was read or written: another
// window's save, an editor's, a touch that rewrote the same bytes, a file gone.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "CaseFile.h"
#include "DiskVersion.h"

namespace {

constexpr char kWang[] = R"({"format":"flystar-case","version":1,"client":"王小明","site":"",)"
                         R"("facing_bearing":202.4,"sitting":null,"built":null,"period":8,)"
                         R"("replacement":null,"notes":"大門在東南"})";

bool Put(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// What happens to the file after it was read.
struct Change {
  const char* name;
  QByteArray after;  // the file's new content; empty: the file is removed
  bool changed;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class DiskVersionChange : public testing::TestWithParam<Change> {};

TEST_P(DiskVersionChange, IsSeenWhenTheBytesDiffer) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("wang.flystar"));
  ASSERT_TRUE(Put(path, kWang));
  const CaseReading reading = readCaseFile(path);
  ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
  ASSERT_FALSE(changedOnDisk(reading.version, path)) << "just read";

  const Change& change = GetParam();
  if (change.after.isEmpty()) {
    ASSERT_TRUE(QFile::remove(path));
  } else {
    ASSERT_TRUE(Put(path, change.after));
  }
  EXPECT_EQ(changedOnDisk(reading.version, path), change.changed);
}

QByteArray Replaced(QByteArray text, const char* from, const char* to) {
  return text.replace(from, to);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DiskVersionChange,
    testing::Values(
        // Written again with the very same bytes, as a touch or a save of nothing new.
        Change{"SameBytes", kWang, false},
        // 王 and 黃 are both three bytes in UTF-8: the same size, another client.
        Change{"SameSizeOtherBytes", Replaced(kWang, "王", "黃"), true},
        Change{"ANoteAdded", Replaced(kWang, "大門在東南", "大門在東南，後有山"), true},
        Change{"Emptied", " ", true},
        // Nothing is lost by writing a file that is gone.
        Change{"Removed", QByteArray(), false}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(DiskVersion, AFileWrittenIsItsOwnVersionUntilAnotherWriteChangesIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("lin.flystar"));
  ClientCase lin;
  lin.client = QStringLiteral("林美玲");
  lin.orientation = SittingMountain{QStringLiteral("艮")};
  auto written = writeCaseVersion(lin, path);
  ASSERT_TRUE(std::holds_alternative<DiskVersion>(written));
  const DiskVersion ours = std::get<DiskVersion>(written);
  EXPECT_FALSE(changedOnDisk(ours, path));
  EXPECT_EQ(ours, DiskVersion::ofFile(path));

  // Another window writes the same case with another note.
  ClientCase theirs = lin;
  theirs.notes = QStringLiteral("客廳朝南");
  ASSERT_FALSE(writeCaseFile(theirs, path).has_value());
  EXPECT_TRUE(changedOnDisk(ours, path));
  EXPECT_NE(ours, DiskVersion::ofFile(path));
}

TEST(DiskVersion, APathWithNoRegularFileHasNone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_FALSE(DiskVersion::ofFile(folder.filePath(QStringLiteral("none.flystar"))).exists());
  EXPECT_FALSE(DiskVersion::ofFile(folder.path()).exists()) << "a folder";
  EXPECT_TRUE(DiskVersion::ofContent(QByteArray()).exists()) << "an empty file is a version";
}

}  // namespace
