#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

// The case files opened or saved last, the latest first, at most ten: the one thing the program
// keeps between runs, in Qt's standard place for settings (QSettings, under the organisation and
// application names main gives). As a menu, 最近的案例, it lists them by file name, the whole
// path in each one's tooltip, and is greyed while the list is empty. The language chosen in
// 檢視 ▸ 語言 is kept beside it (LanguageMenu).
class RecentCases final : public QMenu {
  Q_OBJECT

 public:
  static constexpr int kMost = 10;

  explicit RecentCases(QWidget* parent);

  // The paths as the settings hold them now, absolute, the latest first.
  QStringList paths() const;
  // Puts a case's file at the top, once, and lets the oldest go past ten.
  void add(const QString& path);
  // Takes a file off the list (one that is gone).
  void remove(const QString& path);

 signals:
  void openRequested(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void store(const QStringList& paths);
  // Lists the paths again: another run of the program may have changed them.
  void refill();
};
