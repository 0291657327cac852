#include "DiskVersion.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QCryptographicHash::Algorithm kDigest = QCryptographicHash::Sha256;

}  // namespace

DiskVersion DiskVersion::ofContent(const QByteArray& content) {
  DiskVersion version;
  version.exists_ = true;
  version.size_ = content.size();
  version.digest_ = QCryptographicHash::hash(content, kDigest);
  return version;
}

DiskVersion DiskVersion::ofFile(const QString& path) {
  // Only a regular file has versions: a pipe or a device would block or never end.
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(kDigest);
  // Streamed, so that a large case is never held twice.
  if (!hash.addData(&file)) return {};
  DiskVersion version;
  version.exists_ = true;
  version.size_ = file.pos();
  version.digest_ = hash.result();
  return version;
}

bool changedOnDisk(const DiskVersion& known, const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  if (known.exists() && info.size() != known.size()) return true;
  return DiskVersion::ofFile(path) != known;
}
