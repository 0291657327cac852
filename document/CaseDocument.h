#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

#include "ClientCase.h"
#include "DiskVersion.h"

// The case the window has open, if any: the case, the file it came from or went to, and whether
// it has changed since. With no case open the window is the chart program alone.
//
// The file is watched: when it comes to hold another version than the one this document read
// or wrote last (another window saved the case, an editor changed it), fileChanged() says so.
class CaseDocument final : public QObject {
  Q_OBJECT

 public:
  explicit CaseDocument(QObject* parent = nullptr);

  const std::optional<ClientCase>& clientCase() const noexcept { return case_; }
  // The case's file; empty until it is saved.
  const QString& path() const noexcept { return path_; }
  bool isModified() const noexcept { return modified_; }
  // What the case is called: the client's name, else its file's name, else 新案例.
  QString name() const;
  // The window's title, with Qt's [*] where the modified mark goes: 挨星 with no case open,
  // else "王小明 — 挨星 [*]".
  QString title() const;

  // A new case, unchanged: in no file yet, or in the one at `path` that holds it already, as
  // `version` (by default the file as it is now).
  void start(ClientCase clientCase, const QString& path = {},
             std::optional<DiskVersion> version = std::nullopt);
  // Whether the case's file holds another version now than the one read or written last.
  bool changedOnDisk() const;
  // Writes the open case to `path`, which is its file from then on: empty when it is written,
  // else why not, with the file and the case as they were.
  QString saveAs(const QString& path);
  // Changes the open case; it is modified when it is not the same.
  void change(const ClientCase& clientCase);
  // Marks the case modified or not, as when its changes are undone back to what was saved.
  void setModified(bool modified);

 signals:
  // The case, its file or its modified state changed: the title follows.
  void changed();
  // The case's file holds another version now than the one read or written last.
  void fileChanged();

 private:
  // Watches the file, and its folder, where an editor that saves by replacing the file, or by
  // deleting and writing it again, is seen.
  void watch();
  void checkFile();

  std::optional<ClientCase> case_;
  QString path_;
  DiskVersion onDisk_;
  DiskVersion announced_;  // the latest other version fileChanged() told of
  std::optional<std::pair<qint64, QDateTime>> seen_;  // the file's size and time, last looked at
  bool modified_ = false;
  QFileSystemWatcher watcher_;
};
