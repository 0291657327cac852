// The window's state lives in its model: what the 向度 field, a case and the clock say reach the
// chart, the reading and the case file alike, whichever came last.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "BuiltDateDialog.h"
#include "OwnSettings.h"
#include "ShownWindow.h"
#include "mainform.h"

namespace {

// Facing 135° is 巽's centre line: sitting 315°, 乾, no lean. Built 1995-03-01, after 立春
// 1995: period 7 (1984 to 2004). Its chart: 七運 乾山巽向.
constexpr char kB[] =
    R"({"format":"flystar-case","version":1,"client":"乙客戶","site":"","facing_bearing":135,)"
    R"("sitting":null,"built":"1995-03-01","period":null,"replacement":null,"notes":""})";
// A sitting mountain, no date: the year's own period.
constexpr char kZi[] =
    R"({"format":"flystar-case","version":1,"client":"丙客戶","site":"","facing_bearing":null,)"
    R"("sitting":"子","built":null,"period":null,"replacement":null,"notes":""})";

class WindowState : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    KeepSettingsIn(folder);
    ASSERT_TRUE(Open(QDate(2026, 12, 15)));  // ROC 115, 九運
    field = form->findChild<QLineEdit*>(QStringLiteral("bearing"));
    ASSERT_NE(field, nullptr);
  }

  QString Put(const char* name, const char* content) const {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  QJsonObject Saved(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  void OpenCase(const QString& path) {
    form->caseMenus().openCase(path);
    Settle();
  }

  // Typed into 向度 and entered, as a user does: key by key, full-width characters as an input
  // method sends them (QTest's key clicks know only Latin-1 keys).
  void Enter(const QString& text) {
    field->setFocus();
    field->selectAll();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(field, &press);
    }
    QTest::keyClick(field, Qt::Key_Return);
    Settle();
  }

  QString Reading() const { return reading->fullText(); }

  QTemporaryDir folder;
  QLineEdit* field = nullptr;
};

// A 向度 typed before a case is opened belongs to no case: the case's own bearing is shown,
// charted, reported and saved.
TEST_F(WindowState, ACaseOpenedShowsItsOwnBearingOverOneTypedBefore) {
  Enter(QStringLiteral("187.2"));
  ASSERT_EQ(cm->currentText(), QStringLiteral("子"));
  const QString b = Put("b.flystar", kB);
  OpenCase(b);
  EXPECT_EQ(field->text(), QStringLiteral("135"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("乾"));
  EXPECT_EQ(form->chosenChart()->Sitting, "乾");
  EXPECT_TRUE(Reading().startsWith(QStringLiteral("七運 乾山巽向"))) << Reading().toStdString();
  EXPECT_FALSE(form->isWindowModified()) << "opening changes nothing";
  form->caseMenus().saveCaseAs(b);
  EXPECT_EQ(Saved(b).value(QStringLiteral("facing_bearing")).toDouble(), 135.0);
  EXPECT_TRUE(Saved(b).value(QStringLiteral("replacement")).isNull());
}

// 案例資料… changing the bearing to 195°: sitting 15°, 癸's centre line.
TEST_F(WindowState, ABearingChangedInTheCaseDialogIsCharted) {
  Enter(QStringLiteral("187.2"));
  OpenCase(Put("b.flystar", kB));
  ClientCase edited = form->model().caseOrNew();
  edited.orientation = FacingBearing{195};
  form->model().editCase(edited);
  Settle();
  EXPECT_EQ(field->text(), QStringLiteral("195"));
  EXPECT_EQ(form->chosenChart()->Sitting, "癸");
  EXPECT_TRUE(form->isWindowModified());
}

// A bearing typed leaves 替卦 to the bearing: the file says null, and the chart follows the
// bearing's call (facing 202.4° leans 出卦, which calls for it).
TEST_F(WindowState, ABearingTypedLeavesTheReplacementToTheBearing) {
  const QString path = Put("zi.flystar", kZi);
  OpenCase(path);
  Enter(QStringLiteral("202.4"));
  EXPECT_TRUE(form->chosenChart()->Replacement);
  EXPECT_FALSE(form->model().building().replacementByHand.has_value());
  form->caseMenus().saveCaseAs(path);
  EXPECT_EQ(Saved(path).value(QStringLiteral("facing_bearing")).toDouble(), 202.4);
  EXPECT_TRUE(Saved(path).value(QStringLiteral("replacement")).isNull());
}

// Facing 100° sits at 280°, 辛. Its digits on the way (1, 10) and away (10, 1) are other
// mountains; only what is entered counts, and an emptied field drops the bearing and keeps 辛.
TEST_F(WindowState, OnlyAnEnteredBearingCountsAndEmptyingItKeepsItsMountain) {
  const QString path = Put("zi.flystar", kZi);
  OpenCase(path);
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("10"));
  Settle();
  EXPECT_EQ(form->chosenChart()->Sitting, "子") << "nothing entered yet";
  QTest::keyClicks(field, QStringLiteral("0"));
  QTest::keyClick(field, Qt::Key_Return);
  Settle();
  EXPECT_EQ(form->chosenChart()->Sitting, "辛");
  for (int i = 0; i < 3; ++i) QTest::keyClick(field, Qt::Key_Backspace);
  Settle();
  EXPECT_EQ(form->chosenChart()->Sitting, "辛") << "the digits on the way out are not entered";
  QTest::keyClick(field, Qt::Key_Return);
  Settle();
  EXPECT_EQ(form->chosenChart()->Sitting, "辛");
  EXPECT_FALSE(form->choice()->bearing.has_value());
  form->caseMenus().saveCaseAs(path);
  EXPECT_TRUE(Saved(path).value(QStringLiteral("facing_bearing")).isNull());
  EXPECT_EQ(Saved(path).value(QStringLiteral("sitting")).toString(), QStringLiteral("辛"));
}

// 依日期… on a case starts from the case's building date; taking it as it is changes nothing.
TEST_F(WindowState, TheBuildingDateDialogStartsFromTheCasesDate) {
  OpenCase(Put("b.flystar", kB));
  form->findChild<QAction*>(QStringLiteral("periodByDate"))->trigger();
  Settle();
  auto* dialog = form->findChild<BuiltDateDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->date(), QDate(1995, 3, 1));
  dialog->accept();
  Settle();
  EXPECT_EQ(form->chosenChart()->Period, 7);
  EXPECT_FALSE(form->isWindowModified());
}

// 立春 2027 falls at 2027-02-04 09:46 in Taipei. Left open across it, the window that looked
// at the year of now moves on to the new year and names its first month.
TEST_F(WindowState, TheYearOfNowTurnsAtLichunWithTheWindowOpen) {
  const QTimeZone taipei = Taipei();
  form->model().clock().setNow(QDateTime(QDate(2027, 2, 4), QTime(9, 0), taipei));
  Settle();
  EXPECT_EQ(cb->currentText(), QStringLiteral("115"));
  auto* month = form->findChild<QLabel*>(QStringLiteral("month"));
  ASSERT_NE(month, nullptr);
  EXPECT_TRUE(month->text().startsWith(QStringLiteral("丑月"))) << month->text().toStdString();
  form->model().clock().setNow(QDateTime(QDate(2027, 2, 4), QTime(10, 0), taipei));
  Settle();
  EXPECT_EQ(cb->currentText(), QStringLiteral("116"));
  EXPECT_TRUE(month->text().startsWith(QStringLiteral("寅月"))) << month->text().toStdString();
  EXPECT_EQ(form->chosenChart()->Palaces[5].Year, 116);
}

// Another year chosen by hand stays chosen when the clock turns.
TEST_F(WindowState, AYearChosenByHandStaysAcrossLichun) {
  cb->setCurrentIndex(cb->findText(QStringLiteral("100")));
  Settle();
  form->model().clock().setNow(QDateTime(QDate(2027, 2, 4), QTime(10, 0), Taipei()));
  Settle();
  EXPECT_EQ(cb->currentText(), QStringLiteral("100"));
}

// Every change to an open case can be undone and redone, back to its bearing measured on site
// (乾, 135°) after a mountain was chosen by hand; undone back to what was opened it is
// unmodified again.
TEST_F(WindowState, ChangesToACaseAreUndoneAndRedone) {
  OpenCase(Put("b.flystar", kB));
  auto* undo = form->findChild<QAction*>(QStringLiteral("undo"));
  auto* redo = form->findChild<QAction*>(QStringLiteral("redo"));
  ASSERT_TRUE(undo && redo);
  EXPECT_FALSE(undo->isEnabled()) << "nothing to undo on a case just opened";
  EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  cm->setCurrentIndex(cm->findText(QStringLiteral("子")));
  Settle();
  form->findChild<QAction*>(QStringLiteral("period8"))->trigger();
  Settle();
  ASSERT_EQ(form->chosenChart()->Period, 8);
  ASSERT_TRUE(form->isWindowModified());

  undo->trigger();
  Settle();
  EXPECT_EQ(form->chosenChart()->Period, 7) << "the building's date again";
  EXPECT_EQ(form->chosenChart()->Sitting, "子");
  EXPECT_TRUE(form->isWindowModified());
  undo->trigger();
  Settle();
  EXPECT_EQ(field->text(), QStringLiteral("135"));
  EXPECT_EQ(form->chosenChart()->Sitting, "乾");
  EXPECT_FALSE(form->isWindowModified()) << "back to the case as opened";
  EXPECT_FALSE(undo->isEnabled());

  redo->trigger();
  Settle();
  EXPECT_EQ(form->chosenChart()->Sitting, "子");
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_TRUE(form->isWindowModified());
}

// Not a bearing: kept as typed and marked, changing nothing. A comma and full-width digits are
// a bearing's: 202,5 sits at 22.5°, on the 癸/丑 boundary, which goes to the clockwise 丑.
struct EntryCase {
  const char* typed;
  const char* sitting;  // after it is entered: 丙 unchanged when it is not a bearing
  bool invalid;
};

class Entries : public WindowState, public testing::WithParamInterface<EntryCase> {};

TEST_P(Entries, AreTakenWholeOrMarkedAndRefused) {
  Enter(QString::fromUtf8(GetParam().typed));
  EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().typed)) << "kept as typed";
  EXPECT_EQ(form->chosenChart()->Sitting, GetParam().sitting);
  auto* warning = form->findChild<QAction*>(QStringLiteral("bearingVoid"));
  ASSERT_NE(warning, nullptr);
  if (GetParam().invalid) {
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->toolTip().contains(QStringLiteral("360"))) << "says why";
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, Entries,
                         testing::Values(EntryCase{"202,5", "丑", false},
                                         EntryCase{"２０２．５", "丑", false},
                                         EntryCase{"202.4", "癸", false},
                                         EntryCase{"360", "丙", true}, EntryCase{"-1", "丙", true},
                                         EntryCase{"1e9", "丙", true}, EntryCase{"abc", "丙", true},
                                         EntryCase{"12.5.3", "丙", true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
