#include "CaseDocument.h"

#include <QDateTime>
#include <QFileInfo>
#include <utility>
#include <variant>

#include "CaseFile.h"

QString CaseDocument::name() const {
  if (case_ && !case_->client.isEmpty()) return case_->client;
  if (!path_.isEmpty()) return QFileInfo(path_).completeBaseName();
  return tr("新案例");
}

QString CaseDocument::title() const {
  if (!case_) return tr("挨星");
  return tr("%1 — 挨星 [*]").arg(name());
}

CaseDocument::CaseDocument(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &CaseDocument::checkFile);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &CaseDocument::checkFile);
}

void CaseDocument::start(ClientCase clientCase, const QString& path,
                         std::optional<DiskVersion> version) {
  case_ = std::move(clientCase);
  path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  onDisk_ = path_.isEmpty() ? DiskVersion() : version ? *version : DiskVersion::ofFile(path_);
  announced_ = onDisk_;
  seen_.reset();
  modified_ = false;
  watch();
  emit changed();
}

bool CaseDocument::changedOnDisk() const {
  return !path_.isEmpty() && ::changedOnDisk(onDisk_, path_);
}

QString CaseDocument::saveAs(const QString& path) {
  if (!case_) return tr("no case is open");
  std::variant<DiskVersion, WriteFailure> written = writeCaseVersion(*case_, path);
  if (const auto* failure = std::get_if<WriteFailure>(&written)) return failure->message();
  path_ = QFileInfo(path).absoluteFilePath();
  onDisk_ = std::get<DiskVersion>(std::move(written));
  announced_ = onDisk_;
  seen_.reset();
  modified_ = false;
  watch();
  emit changed();
  return {};
}

void CaseDocument::watch() {
  if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty()) {
    watcher_.removePaths(watched);
  }
  if (path_.isEmpty()) return;
  // A file replaced by a rename is a new file: the watch on the old one ends with it.
  if (QFileInfo::exists(path_)) watcher_.addPath(path_);
  watcher_.addPath(QFileInfo(path_).absolutePath());
}

void CaseDocument::checkFile() {
  if (path_.isEmpty()) return;
  if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
  // The folder changes with every file in it: the case's file is read only when its size or
  // time changed since it was last looked at.
  const QFileInfo info(path_);
  const std::pair<qint64, QDateTime> seen{info.size(), info.lastModified()};
  if (seen == seen_) return;
  seen_ = seen;
  // Each version once: a save is seen as several changes of the file and its folder.
  const DiskVersion now = DiskVersion::ofFile(path_);
  if (!now.exists() || now == onDisk_ || now == announced_) return;
  announced_ = now;
  emit fileChanged();
}

void CaseDocument::change(const ClientCase& clientCase) {
  if (!case_ || *case_ == clientCase) return;
  case_ = clientCase;
  modified_ = true;
  emit changed();
}

void CaseDocument::setModified(bool modified) {
  if (!case_ || modified_ == modified) return;
  modified_ = modified;
  emit changed();
}
