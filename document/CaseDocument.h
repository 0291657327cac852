#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "ClientCase.h"

// The case the window has open, if any: the case, the file it came from or went to, and whether
// it has changed since. With no case open the window is the chart program alone.
class CaseDocument final : public QObject {
  Q_OBJECT

 public:
  explicit CaseDocument(QObject* parent = nullptr) : QObject(parent) {}

  const std::optional<ClientCase>& clientCase() const noexcept { return case_; }
  // The case's file; empty until it is saved.
  const QString& path() const noexcept { return path_; }
  bool isModified() const noexcept { return modified_; }
  // What the case is called: the client's name, else its file's name, else 新案例.
  QString name() const;
  // The window's title, with Qt's [*] where the modified mark goes: 挨星 with no case open,
  // else "王小明 — 挨星 [*]".
  QString title() const;

  // A new case, unchanged: in no file yet, or in the one at `path` that holds it already.
  void start(ClientCase clientCase, const QString& path = {});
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

 private:
  std::optional<ClientCase> case_;
  QString path_;
  bool modified_ = false;
};
