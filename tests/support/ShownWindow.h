#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <memory>

#include "ChartImage.h"
#include "ElidedLabel.h"
#include "mainform.h"

// The window as a user first sees it: opened at a moment in a time zone, shown, exposed and
// painted, with its lists, its image and its reading found by name. The window tests' common
// set-up.
struct ShownWindow {
  // The zone the tests' users live in, whatever the machine's.
  static QTimeZone Taipei() { return QTimeZone(QByteArrayLiteral("Asia/Taipei")); }
  // Noon of a day in Taipei.
  static QDateTime NoonOf(QDate day) { return QDateTime(day, QTime(12, 0), Taipei()); }

  // Opened at noon of `today` in Taipei. False when the window did not come up whole.
  bool Open(QDate today) { return Open(NoonOf(today), Taipei()); }
  bool Open(const QDateTime& now, const QTimeZone& zone) {
    form = std::make_unique<TForm1>(now, zone);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    cb = form->findChild<QComboBox*>(QStringLiteral("cb"));
    cm = form->findChild<QComboBox*>(QStringLiteral("cm"));
    p2 = form->findChild<ChartImage*>(QStringLiteral("p2"));
    reading = form->findChild<ElidedLabel*>(QStringLiteral("Label3"));
    Settle();
    return cb && cm && p2 && reading;
  }

  // Lets every queued paint and report happen.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  std::unique_ptr<TForm1> form;
  QComboBox* cb = nullptr;
  QComboBox* cm = nullptr;
  ChartImage* p2 = nullptr;
  ElidedLabel* reading = nullptr;
};
