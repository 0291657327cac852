#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One version of a file as this program last read or wrote it: enough to tell, later, whether
// the file on disk holds something else now (another window, another program or an editor
// saved over it). The content's size and digest decide; a file touched but rewritten with the
// same bytes is the same version.
class DiskVersion {
 public:
  // No file: what a path where nothing could be read has.
  DiskVersion() = default;
  // The version whose content is `content`, as just read from the file or written to it.
  static DiskVersion ofContent(const QByteArray& content);
  // The file at `path` as it is now, read in pieces; none when it cannot be read.
  static DiskVersion ofFile(const QString& path);

  bool exists() const noexcept { return exists_; }
  qint64 size() const noexcept { return size_; }

  friend bool operator==(const DiskVersion& a, const DiskVersion& b) noexcept {
    return a.exists_ == b.exists_ && a.size_ == b.size_ && a.digest_ == b.digest_;
  }
  friend bool operator!=(const DiskVersion& a, const DiskVersion& b) noexcept { return !(a == b); }

 private:
  bool exists_ = false;
  qint64 size_ = 0;
  QByteArray digest_;
};

// Whether the file at `path` is a regular file holding another version than `known` now. A
// file of another size differs without being read; one of the same size is read and compared.
// A file that is gone is no other version: saving writes it anew and loses nothing.
bool changedOnDisk(const DiskVersion& known, const QString& path);
