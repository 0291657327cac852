#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A file's whole content, or "<unreadable>" where it cannot be read.
inline QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A fixture with a folder of its own, removed after the test, to put files in.
class FileFolder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  // Writes `content` to the file `name` in the folder; its path.
  QString put(const QString& name, const QByteArray& content) const {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(content), content.size());
    return path;
  }
  QString pathOf(const QString& name) const { return folder_.filePath(name); }
  QTemporaryDir folder_;
};
