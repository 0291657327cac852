/*
 * Keeps the list in QSettings under one key, which paths reads afresh on every use. add and remove
 * write the list back through store, which rebuilds the menu; the menu is rebuilt again each time
 * it is about to show.
 */
#include "RecentCases.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("recentCases");

// Paths are stored absolute, so one file reached by different relative paths makes one entry.
QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

RecentCases::RecentCases(QWidget* parent) : QMenu(tr("最近的案例"), parent) {
  setObjectName(QStringLiteral("recentCases"));
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &RecentCases::refill);
  refill();
}

void RecentCases::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) setTitle(tr("最近的案例"));
  QMenu::changeEvent(event);
}

QStringList RecentCases::paths() const {
  QStringList paths = QSettings().value(kKey).toStringList();
  paths.removeAll(QString());
  // removeDuplicates keeps the first occurrence, so a file's latest position wins.
  paths.removeDuplicates();
  return paths.mid(0, kMost);
}

void RecentCases::add(const QString& path) {
  QStringList list = paths();
  const QString file = absolute(path);
  // The file is taken out before the prepend, so it appears only once.
  list.removeAll(file);
  list.prepend(file);
  store(list.mid(0, kMost));
}

void RecentCases::remove(const QString& path) {
  QStringList list = paths();
  list.removeAll(absolute(path));
  store(list);
}

void RecentCases::store(const QStringList& list) {
  QSettings().setValue(kKey, list);
  refill();
}

void RecentCases::refill() {
  clear();  // deletes the actions the menu made
  const QStringList list = paths();
  for (int i = 0; i < list.size(); ++i) {
    const QString& path = list[i];
    // "&1 王.flystar" to "1&0 李.flystar": the last digit is the key to it; an & of the name
    // is shown as it is.
    QString number = QString::number(i + 1);
    number.insert(number.size() - 1, QLatin1Char('&'));
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = addAction(number + QLatin1Char(' ') + name);
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] { emit openRequested(path); });
  }
  menuAction()->setEnabled(!list.isEmpty());
}
