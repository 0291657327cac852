#include "SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLatin1String>
#include <array>
#include <utility>

namespace {

struct ErrorText {
  QFileDevice::FileError error;
  const char* text;
};

// What each error code means, for the errors Qt reports without a text of the system's;
// translated where they are shown.
constexpr std::array<ErrorText, 14> kErrorTexts{{
    {QFileDevice::ReadError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be read")},
    {QFileDevice::WriteError, QT_TRANSLATE_NOOP("SafeFile", "the data could not be written")},
    {QFileDevice::FatalError, QT_TRANSLATE_NOOP("SafeFile", "a fatal error occurred")},
    {QFileDevice::ResourceError,
     QT_TRANSLATE_NOOP("SafeFile", "out of resources (no space left, or too many open files)")},
    {QFileDevice::OpenError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be opened")},
    {QFileDevice::AbortError, QT_TRANSLATE_NOOP("SafeFile", "the writing was cancelled")},
    {QFileDevice::TimeOutError, QT_TRANSLATE_NOOP("SafeFile", "the operation timed out")},
    {QFileDevice::UnspecifiedError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be written")},
    {QFileDevice::RemoveError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be removed")},
    {QFileDevice::RenameError,
     QT_TRANSLATE_NOOP("SafeFile", "the new file could not take the old one's place")},
    {QFileDevice::PositionError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be positioned")},
    {QFileDevice::ResizeError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be resized")},
    {QFileDevice::PermissionsError,
     QT_TRANSLATE_NOOP("SafeFile", "the file's permissions could not be set")},
    {QFileDevice::CopyError, QT_TRANSLATE_NOOP("SafeFile", "the file could not be copied")},
}};

// Whether the file lies in /proc: a link there (as /dev/stdout -> /proc/self/fd/1) names a file
// that a process already has open, which must get the writes itself, not be replaced by a new
// file under the same name. The folder is resolved, the entry itself not, so that /dev/fd/1
// counts too.
bool isInProc(const QFileInfo& entry) {
  const QString folder = QFileInfo(entry.absolutePath()).canonicalFilePath();
  return folder == QLatin1String("/proc") || folder.startsWith(QLatin1String("/proc/"));
}

// Whether a file at `path` is replaced whole: a regular file (also through links) or nothing
// yet, and not a file some process has open.
bool isReplacedWhole(const QString& path) {
  constexpr int kMostLinks = 40;  // as the system's own limit on nested links
  QFileInfo entry(path);
  for (int link = 0; link <= kMostLinks; ++link) {
    if (isInProc(entry)) return false;
    if (!entry.isSymLink()) break;
    entry.setFile(entry.symLinkTarget());
  }
  const QFileInfo target(path);
  return !target.exists() || target.isFile();
}

}  // namespace

QString failureReason(const QFileDevice& file) {
  const QString text = file.errorString();
  // Qt's placeholder when nothing set a text, in whatever language Qt's texts are loaded.
  const QString placeholder = QFile().errorString();
  if (!text.isEmpty() && text != placeholder && text != QLatin1String("Unknown error")) {
    return text;
  }
  for (const ErrorText& known : kErrorTexts) {
    if (known.error == file.error()) return QCoreApplication::translate("SafeFile", known.text);
  }
  return QCoreApplication::translate("SafeFile", "the file could not be written");
}

SafeFile::SafeFile(QString path)
    : path_(std::move(path)),
      replacesWhole_(isReplacedWhole(path_)),
      isFolder_(QFileInfo(path_).isDir()) {}

std::optional<WriteFailure> SafeFile::open() {
  cancel();
  if (path_.isEmpty())
    return WriteFailure{path_, QCoreApplication::translate("SafeFile", "the file has no name")};
  if (isFolder_)
    return WriteFailure{path_, QCoreApplication::translate("SafeFile", "it is a folder")};
  if (replacesWhole_) {
    whole_.emplace(path_);
    if (whole_->open(QIODevice::WriteOnly)) return std::nullopt;
    WriteFailure why = failure(*whole_);
    whole_.reset();
    return why;
  }
  // Unbuffered, so that every write reaches the device at once and fails with its reason.
  direct_.emplace(path_);
  if (direct_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return std::nullopt;
  WriteFailure why = failure(*direct_);
  direct_.reset();
  return why;
}

QIODevice& SafeFile::device() noexcept {
  if (whole_) return *whole_;
  return *direct_;
}

std::optional<WriteFailure> SafeFile::commit() {
  std::optional<WriteFailure> why;
  if (whole_) {
    if (!whole_->commit()) why = failure(*whole_);
    whole_.reset();
  } else if (direct_) {
    direct_->flush();
    if (direct_->error() != QFileDevice::NoError) why = failure(*direct_);
    direct_->close();
    if (!why && direct_->error() != QFileDevice::NoError) why = failure(*direct_);
    direct_.reset();
  } else {
    why = WriteFailure{path_, QCoreApplication::translate("SafeFile", "it was not opened")};
  }
  return why;
}

void SafeFile::cancel() noexcept {
  // A QSaveFile destroyed before its commit removes its temporary file.
  if (whole_) whole_->cancelWriting();
  whole_.reset();
  direct_.reset();
}

std::optional<WriteFailure> SafeFile::writeFailure() const {
  const QFileDevice* file = whole_    ? static_cast<const QFileDevice*>(&*whole_)
                            : direct_ ? static_cast<const QFileDevice*>(&*direct_)
                                      : nullptr;
  if (!file || file->error() == QFileDevice::NoError) return std::nullopt;
  return failure(*file);
}

WriteFailure SafeFile::failure(const QFileDevice& file) const {
  return {path_, failureReason(file)};
}

std::optional<WriteFailure> writeSafely(const QString& path,
                                        const std::function<bool(QIODevice&)>& write) {
  return writeSafelyOrSayWhy(path, [&](QIODevice& out) {
    return write(out) ? QString()
                      : QCoreApplication::translate("SafeFile", "the content could not be made");
  });
}

std::optional<WriteFailure> writeSafelyOrSayWhy(const QString& path,
                                                const std::function<QString(QIODevice&)>& write) {
  SafeFile file(path);
  if (std::optional<WriteFailure> why = file.open()) return why;
  const QString failure = write(file.device());
  if (failure.isEmpty()) return file.commit();
  // The device's own error says why, when the writer stopped because a write failed.
  std::optional<WriteFailure> why = file.writeFailure();
  file.cancel();
  if (!why) why = WriteFailure{path, failure};
  return why;
}

QString writeAll(QIODevice& out, const char* bytes, qint64 size) {
  for (qint64 done = 0; done < size;) {
    const qint64 written = out.write(bytes + done, size - done);
    if (written <= 0) return out.errorString();
    done += written;
  }
  return {};
}
