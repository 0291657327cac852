#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <optional>

#include "WriteFailure.h"

class QIODevice;

// The one way the program writes an output file. A regular file, or a path where nothing is
// yet, is written atomically: commit() puts the whole new file in place of the old one, and a
// failure or cancel() leaves the old file as it was. Anything else (a character device such as
// /dev/null, a FIFO, a file the process already has open such as /dev/stdout) is opened and
// written directly and never replaced: replacing a device destroys it, and a pipe's reader
// would get nothing. A symbolic link to a regular file is written through: the link stays and
// its target gets the new content.
//
// Every failure comes back as a WriteFailure: the file and the system's reason.
class SafeFile {
 public:
  explicit SafeFile(QString path);
  // Without commit(), what was written to a regular file is thrown away.
  ~SafeFile() = default;
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Opens the file for writing: nothing when it is open, else why not. Opening a FIFO waits
  // for its reader, as a shell's redirection does.
  [[nodiscard]] std::optional<WriteFailure> open();
  // Where the content goes, once open() succeeded.
  QIODevice& device() noexcept;
  // Whether commit() puts the content in place whole (a regular file), rather than the writes
  // going straight to a device or pipe. Known from the constructor on.
  bool replacesWhole() const noexcept { return replacesWhole_; }
  // Finishes the file: nothing when everything written reached it, else why not. A regular
  // file then keeps its old content.
  [[nodiscard]] std::optional<WriteFailure> commit();
  // Gives up: a regular file keeps its old content. What already went to a device stays sent.
  void cancel() noexcept;
  // Why a write to device() failed, nothing while none has: for a writer that stopped.
  std::optional<WriteFailure> writeFailure() const;

 private:
  WriteFailure failure(const QFileDevice& file) const;

  QString path_;
  bool replacesWhole_;
  bool isFolder_;
  std::optional<QSaveFile> whole_;
  std::optional<QFile> direct_;
};

// Opens `path`, lets `write` stream the content into it and commits when `write` returns true;
// cancels when it returns false. Nothing when the file was written, else why not.
std::optional<WriteFailure> writeSafely(const QString& path,
                                        const std::function<bool(QIODevice&)>& write);

// The same for a writer that says why it stopped, or returns an empty text when it wrote
// everything: a failed write gives the device's own reason, anything else the writer's.
std::optional<WriteFailure> writeSafelyOrSayWhy(const QString& path,
                                                const std::function<QString(QIODevice&)>& write);

// The reason a file operation failed, for a message: the device's own text when it says
// something, else a plain description of its error code (never "Unknown error").
QString failureReason(const QFileDevice& file);

// Writes all of `bytes`, going on after a short write: empty when all went out, else the
// device's own reason.
QString writeAll(QIODevice& out, const char* bytes, qint64 size);
inline QString writeAll(QIODevice& out, const QByteArray& bytes) {
  return writeAll(out, bytes.constData(), bytes.size());
}
