#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// The one way the program writes an output file. A regular file, or a path where nothing is
// yet, is written atomically: commit() puts the whole new file in place of the old one, and a
// failure or cancel() leaves the old file as it was. Anything else (a character device such as
// /dev/null, a FIFO, a file the process already has open such as /dev/stdout) is opened and
// written directly and never replaced: replacing a device destroys it, and a pipe's reader
// would get nothing. A symbolic link to a regular file is written through: the link stays and
// its target gets the new content.
//
// Every failure comes back as one line naming the file and the system's reason:
// "cannot write '/x/y.png': No space left on device".
class SafeFile {
 public:
  explicit SafeFile(QString path);
  // Without commit(), what was written to a regular file is thrown away.
  ~SafeFile() = default;
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Opens the file for writing: empty when it is open, else why not. Opening a FIFO waits for
  // its reader, as a shell's redirection does.
  [[nodiscard]] QString open();
  // Where the content goes, once open() succeeded.
  QIODevice& device() noexcept;
  // Whether commit() puts the content in place whole (a regular file), rather than the writes
  // going straight to a device or pipe. Known from the constructor on.
  bool replacesWhole() const noexcept { return replacesWhole_; }
  // Finishes the file: empty when everything written reached it, else why not. A regular file
  // then keeps its old content.
  [[nodiscard]] QString commit();
  // Gives up: a regular file keeps its old content. What already went to a device stays sent.
  void cancel() noexcept;
  // Why a write to device() failed, empty while none has: for a writer that stopped.
  QString writeFailure() const;

 private:
  QString failure(const QFileDevice& file) const;

  QString path_;
  bool replacesWhole_;
  bool isFolder_;
  std::optional<QSaveFile> whole_;
  std::optional<QFile> direct_;
};

// Opens `path`, lets `write` stream the content into it and commits when `write` returns true;
// cancels when it returns false. Empty when the file was written, else one line saying why.
QString writeSafely(const QString& path, const std::function<bool(QIODevice&)>& write);

// The same for a writer that says why it stopped, or returns an empty text when it wrote
// everything: a failed write gives the device's own reason, anything else the writer's, in the
// same one line "cannot write 'PATH': REASON".
QString writeSafelyOrSayWhy(const QString& path, const std::function<QString(QIODevice&)>& write);

// The reason a file operation failed, for a message: the device's own text when it says
// something, else a plain description of its error code (never "Unknown error").
QString failureReason(const QFileDevice& file);
