// The window as a document window: a client's case opened from its file, shown, changed in the
// window and its dialog, saved again; broken files refused; unsaved changes asked about; the
// recent cases remembered; a case dropped on the window or given on the command line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <optional>
#include <ostream>
#include <utility>

#include "CaseFile.h"
#include "DarkPalette.h"
#include "OwnSettings.h"
#include "Pdf.h"
#include "Pixels.h"
#include "ShownWindow.h"
#include "Translations.h"
#include "mainform.h"

namespace {

// Facing 202.4° sits at 22.4°: 癸, leaning 7.4° into 丑 of the next trigram (出卦), which calls
// for 替卦. Built in 2005: period 8 (立春 2004 to 立春 2024).
constexpr char kWang[] =
    R"({"format":"flystar-case","version":1,"client":"王小明","site":"台北市大安區",)"
    R"("facing_bearing":202.4,"sitting":null,"built":"2005-06-01","period":null,)"
    R"("replacement":null,"notes":"大門在東南","door":{"width":1.2}})";
// A sitting mountain and a natal period, 替卦 off by hand.
constexpr char kLin[] =
    R"({"format":"flystar-case","version":1,"client":"林美玲","site":"","facing_bearing":null,)"
    R"("sitting":"艮","built":null,"period":7,"replacement":false,"notes":""})";

QJsonObject JsonOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The window on ROC 113, shown, with its recent cases kept in a folder of the test's own.
class CaseWindow : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    KeepSettingsIn(folder);
    ASSERT_TRUE(Open(QDate(2024, 6, 1)));
    menus = &form->caseMenus();
  }

  QString Put(const QString& name, const QByteArray& content) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(content), content.size());
    return path;
  }

  // Opens a case file as the menu, a drop or the command line does, with nothing unsaved.
  void OpenCase(const QString& path) {
    menus->openCase(path);
    Settle();
  }

  // The message box of that name, when it is open.
  QMessageBox* OpenBox(const char* name) const {
    auto* box = form->findChild<QMessageBox*>(QString::fromLatin1(name));
    return box && box->isVisible() ? box : nullptr;
  }

  void Answer(QMessageBox* box, QMessageBox::StandardButton button) {
    ASSERT_NE(box, nullptr);
    QAbstractButton* answer = box->button(button);
    ASSERT_NE(answer, nullptr);
    QTest::mouseClick(answer, Qt::LeftButton);
    Settle();
  }

  void Trigger(const char* name) {
    QAction* action = form->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
    Settle();
  }

  void Sit(const char* mountain) {
    cm->setCurrentIndex(cm->findText(QString::fromUtf8(mountain)));
    Settle();
  }

  // The title as the window system shows it, the modified mark in place of [*].
  QString ShownTitle() const { return form->windowHandle()->title(); }

  QTemporaryDir folder;
  CaseMenuBar* menus = nullptr;
};

TEST_F(CaseWindow, TheMenuBarHoldsTheFileAndCaseCommandsWithTheirKeys) {
  auto* bar = form->findChild<QMenuBar*>(QStringLiteral("caseMenuBar"));
  ASSERT_NE(bar, nullptr);
  QStringList menus;
  for (const QAction* action : bar->actions()) menus << action->text();
  EXPECT_EQ(menus,
            (QStringList{QStringLiteral("檔案"), QStringLiteral("編輯"), QStringLiteral("案例"),
                         QStringLiteral("檢視"), QStringLiteral("工具")}));
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 474, 22)) << "across the top, above the top panel";

  // Each command with the issue's key, where the platform has no key of its own for it.
  struct Command {
    const char* text;
    QKeySequence::StandardKey standard;
    const char* common;
  };
  const Command commands[] = {{"開新案例", QKeySequence::New, "Ctrl+N"},
                              {"開啟案例…", QKeySequence::Open, "Ctrl+O"},
                              {"最近的案例", QKeySequence::UnknownKey, ""},
                              {"儲存", QKeySequence::Save, "Ctrl+S"},
                              {"另存新檔…", QKeySequence::SaveAs, "Ctrl+Shift+S"},
                              {"匯出報告…", QKeySequence::UnknownKey, ""},
                              {"列印…", QKeySequence::Print, "Ctrl+P"},
                              {"結束", QKeySequence::Quit, "Ctrl+Q"}};
  const QMenu* file = form->findChild<QMenu*>(QStringLiteral("fileMenu"));
  ASSERT_NE(file, nullptr);
  QList<const QAction*> items;
  for (const QAction* action : file->actions()) {
    if (!action->isSeparator()) items << action;
  }
  ASSERT_EQ(items.size(), std::size(commands));
  for (qsizetype i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(commands[i].text);
    EXPECT_EQ(items[i]->text(), QString::fromUtf8(commands[i].text));
    const QList<QKeySequence> platform = QKeySequence::keyBindings(commands[i].standard);
    const QKeySequence expected = platform.isEmpty()
                                      ? QKeySequence(QString::fromLatin1(commands[i].common))
                                      : platform.front();
    EXPECT_EQ(items[i]->shortcut(), expected);
  }
  EXPECT_EQ(items[6], form->findChild<QAction*>(QStringLiteral("print")))
      << "the chart menu's print, one action for one key";
  const QMenu* caseMenu = form->findChild<QMenu*>(QStringLiteral("caseMenu"));
  ASSERT_NE(caseMenu, nullptr);
  ASSERT_EQ(caseMenu->actions().size(), 1);
  EXPECT_EQ(caseMenu->actions().front()->text(), QStringLiteral("案例資料…"));
}

TEST_F(CaseWindow, WithNoCaseOpenTheTitleIsTheProgramsAndClosingAsksNothing) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("挨星"));
  Sit("子");
  EXPECT_EQ(ShownTitle(), QStringLiteral("挨星"));
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(OpenBox("unsavedQuestion"), nullptr);
}

// Open, the chart of the case, save as: the same fields, and the field this program does not
// know kept.
TEST_F(CaseWindow, ARoundTripShowsTheCasesChartAndKeepsEveryField) {
  OpenCase(Put(QStringLiteral("wang.flystar"), kWang));
  EXPECT_EQ(OpenBox("caseMessage"), nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("王小明 — 挨星 [*]"));
  EXPECT_FALSE(form->isWindowModified()) << "opening changes nothing";
  EXPECT_EQ(cm->currentText(), QStringLiteral("癸"));
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Sitting, "癸");
  EXPECT_EQ(form->chosenChart()->Period, 8) << "built in 2005";
  EXPECT_TRUE(form->chosenChart()->Replacement) << "the bearing leans 出卦";
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("replacement"))->isChecked());
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("period8"))->isChecked());

  const QString copy = folder.filePath(QStringLiteral("copy.flystar"));
  ASSERT_EQ(menus->saveCaseAs(copy), QString());
  const QJsonObject saved = JsonOf(copy);
  EXPECT_EQ(saved.value(QStringLiteral("client")).toString(), QStringLiteral("王小明"));
  EXPECT_EQ(saved.value(QStringLiteral("site")).toString(), QStringLiteral("台北市大安區"));
  EXPECT_EQ(saved.value(QStringLiteral("facing_bearing")).toDouble(), 202.4);
  EXPECT_TRUE(saved.value(QStringLiteral("sitting")).isNull());
  EXPECT_EQ(saved.value(QStringLiteral("built")).toString(), QStringLiteral("2005-06-01"));
  EXPECT_TRUE(saved.value(QStringLiteral("period")).isNull());
  EXPECT_TRUE(saved.value(QStringLiteral("replacement")).isNull()) << "still the bearing's";
  EXPECT_EQ(saved.value(QStringLiteral("notes")).toString(), QStringLiteral("大門在東南"));
  EXPECT_EQ(saved.value(QStringLiteral("door")).toObject().value(QStringLiteral("width")), 1.2);
  EXPECT_EQ(menus->document().path(), QFileInfo(copy).absoluteFilePath());
}

TEST_F(CaseWindow, OpensASittingAPeriodAndReplacementOffByHand) {
  OpenCase(Put(QStringLiteral("lin.flystar"), kLin));
  EXPECT_EQ(cm->currentText(), QStringLiteral("艮"));
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Period, 7);
  EXPECT_FALSE(form->chosenChart()->Replacement);
  EXPECT_FALSE(form->isWindowModified());
}

// What the window changes, the case records, and the title marks.
TEST_F(CaseWindow, AMountainAPeriodAndReplacementChosenInTheWindowChangeTheCase) {
  const QString path = Put(QStringLiteral("wang.flystar"), kWang);
  OpenCase(path);
  Sit("午");
  EXPECT_TRUE(form->isWindowModified());
  EXPECT_EQ(ShownTitle(), QStringLiteral("王小明 — 挨星 *"));
  Trigger("replacement");  // the bearing's 替卦 was on; the mountain chosen keeps it: now off
  Trigger("period7");
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Sitting, "午");
  EXPECT_EQ(form->chosenChart()->Period, 7);
  EXPECT_FALSE(form->chosenChart()->Replacement);

  Trigger("saveCase");
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(ShownTitle(), QStringLiteral("王小明 — 挨星 "));
  const QJsonObject saved = JsonOf(path);
  EXPECT_TRUE(saved.value(QStringLiteral("facing_bearing")).isNull()) << "a mountain now";
  EXPECT_EQ(saved.value(QStringLiteral("sitting")).toString(), QStringLiteral("午"));
  EXPECT_TRUE(saved.value(QStringLiteral("built")).isNull());
  EXPECT_EQ(saved.value(QStringLiteral("period")).toInt(), 7);
  EXPECT_EQ(saved.value(QStringLiteral("replacement")), QJsonValue(false));
  EXPECT_EQ(saved.value(QStringLiteral("client")).toString(), QStringLiteral("王小明"));
  EXPECT_TRUE(saved.contains(QStringLiteral("door")));
}

// 檢視 ▸ 方位 turns the chart; the case records it like any other change, to undo and redo and
// to save. 林's house sits in 艮 (8) and faces 坤 (2): facing up puts 坤 at the top centre, 離
// (9), just before it clockwise on the compass, to its left, and 艮 at the bottom centre.
TEST_F(CaseWindow, TheChartTurnedFromTheViewMenuIsKeptWithTheCaseAndUndone) {
  const QString path = Put(QStringLiteral("lin.flystar"), kLin);
  OpenCase(path);
  const QMenu* view = form->findChild<QMenu*>(QStringLiteral("viewMenu"));
  ASSERT_NE(view, nullptr);
  const QMenu* turns = form->findChild<QMenu*>(QStringLiteral("orientationMenu"));
  ASSERT_NE(turns, nullptr);
  EXPECT_EQ(turns->title(), QStringLiteral("方位"));
  QStringList items;
  for (const QAction* action : turns->actions()) items << action->text();
  EXPECT_EQ(items, (QStringList{QStringLiteral("南方在上"), QStringLiteral("北方在上"),
                                QStringLiteral("向首在上"), QStringLiteral("坐山在上")}));
  const auto checked = [&](const char* name) {
    return form->findChild<QAction*>(QString::fromLatin1(name))->isChecked();
  };
  const auto cellOf = [&](int palaceNo) {
    const loshu::GridCell cell = form->chosenChart()->Palaces[palaceNo].Cell;
    return std::pair(cell.column, cell.row);
  };
  EXPECT_TRUE(checked("orientation-south-up"));

  Trigger("orientation-facing-up");
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(cellOf(2), std::pair(1, 0));
  EXPECT_EQ(cellOf(9), std::pair(0, 0));
  EXPECT_EQ(cellOf(8), std::pair(1, 2));
  EXPECT_EQ(cellOf(5), std::pair(1, 1));
  EXPECT_TRUE(checked("orientation-facing-up"));
  EXPECT_TRUE(form->isWindowModified());

  Trigger("undo");
  EXPECT_EQ(cellOf(9), std::pair(1, 0)) << "south up again";
  EXPECT_TRUE(checked("orientation-south-up"));
  EXPECT_FALSE(form->isWindowModified()) << "back where it was opened";
  Trigger("redo");
  EXPECT_EQ(cellOf(2), std::pair(1, 0));
  EXPECT_TRUE(checked("orientation-facing-up"));

  Trigger("saveCase");
  EXPECT_EQ(JsonOf(path).value(QStringLiteral("orientation")).toString(),
            QStringLiteral("facing-up"));
  Trigger("orientation-south-up");
  Trigger("undo");
  OpenCase(path);
  EXPECT_TRUE(checked("orientation-facing-up")) << "the case opens turned as it was saved";
  EXPECT_EQ(cellOf(2), std::pair(1, 0));
}

// Another year is only looked at: the case keeps no year.
TEST_F(CaseWindow, AnotherYearLeavesTheCaseUnchanged) {
  OpenCase(Put(QStringLiteral("wang.flystar"), kWang));
  cb->setCurrentIndex(cb->findText(QStringLiteral("100")));
  Settle();
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Palaces[5].Year, 100);
  EXPECT_EQ(form->chosenChart()->Sitting, "癸");
  EXPECT_FALSE(form->isWindowModified());
}

struct BrokenFile {
  const char* name;
  QByteArray content;  // empty: the file is not there
  const char* says;    // a part of the message, beside the file's name
};

void PrintTo(const BrokenFile& file, std::ostream* os) { *os << file.name; }

class CaseWindowBrokenFile : public CaseWindow, public testing::WithParamInterface<BrokenFile> {};

// A file that holds no case opens nothing: a message names the file and what is wrong, and the
// window keeps its case, its chart and its title.
TEST_P(CaseWindowBrokenFile, OpensNothingAndSaysWhatIsWrong) {
  const QString good = Put(QStringLiteral("lin.flystar"), kLin);
  OpenCase(good);
  Sit("坤");  // changed, not saved
  const QString name = QString::fromLatin1(GetParam().name) + QStringLiteral(".flystar");
  const QString broken =
      GetParam().content.isEmpty() ? folder.filePath(name) : Put(name, GetParam().content);
  // The reason checked is the English one, Qt's own words among them: the window speaks
  // English while it opens the file, as its menu switches it.
  const auto speak = [this](const char* code) {
    QAction* action = form->findChild<QAction*>(QStringLiteral("language-") + QLatin1String(code));
    ASSERT_NE(action, nullptr);
    action->trigger();
  };
  speak("en");
  OpenCase(broken);
  speak("zh-Hant");
  Settle();

  QMessageBox* message = OpenBox("caseMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(OpenBox("unsavedQuestion"), nullptr) << "nothing to ask: nothing was put away";
  const QString said = message->text() + QLatin1Char('\n') + message->informativeText();
  EXPECT_TRUE(said.contains(QDir::toNativeSeparators(broken))) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromUtf8(GetParam().says))) << said.toStdString();
  EXPECT_EQ(menus->document().path(), QFileInfo(good).absoluteFilePath());
  EXPECT_EQ(ShownTitle(), QStringLiteral("林美玲 — 挨星 *"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("坤"));
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Period, 7);
  Answer(message, QMessageBox::Ok);
  EXPECT_EQ(OpenBox("caseMessage"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CaseWindowBrokenFile,
    testing::Values(
        BrokenFile{"missing", {}, "No such file"},
        BrokenFile{"broken", "{\n  \"format\": \"flystar-case\",\n  \"version\": 1\n  \"client\"",
                   "line 4"},
        BrokenFile{"list", "[1, 2]", "not a flystar case"},
        BrokenFile{"other", R"({"format": "photo", "version": 1})", "not a flystar case"},
        BrokenFile{"newer", R"({"format":"flystar-case","version":3,"sitting":"子"})", "version 3"},
        BrokenFile{"bearing400", R"({"format":"flystar-case","version":1,"facing_bearing":400})",
                   "400"},
        BrokenFile{"period12",
                   R"({"format":"flystar-case","version":1,"sitting":"子","period":12})",
                   "\"period\" is 12"},
        BrokenFile{"mountain", R"({"format":"flystar-case","version":1,"sitting":"北"})",
                   "\"sitting\""},
        BrokenFile{"february30",
                   R"({"format":"flystar-case","version":1,"sitting":"子","built":"2005-02-30"})",
                   "\"built\""},
        BrokenFile{"both",
                   R"({"format":"flystar-case","version":1,"facing_bearing":10,"sitting":"子"})",
                   "both"}),
    [](const auto& info) { return std::string(info.param.name); });

// The unsaved-changes question, for each way of putting the case away and each answer.
enum class PutAway { Close, Open, New };
enum class Answered { Save, Discard, Cancel };

struct Question {
  PutAway putAway;
  Answered answer;
};

void PrintTo(const Question& q, std::ostream* os) {
  *os << static_cast<int>(q.putAway) << static_cast<int>(q.answer);
}

class CaseWindowQuestion : public CaseWindow, public testing::WithParamInterface<Question> {};

TEST_P(CaseWindowQuestion, SaveWritesDiscardDropsCancelKeepsEverything) {
  const QString path = Put(QStringLiteral("lin.flystar"), kLin);
  const QString other = Put(QStringLiteral("wang.flystar"), kWang);
  OpenCase(path);
  Sit("坤");
  ASSERT_TRUE(form->isWindowModified());
  const QByteArray before = ContentOf(path);

  switch (GetParam().putAway) {
    case PutAway::Close:
      EXPECT_FALSE(form->close()) << "not before the answer";
      break;
    case PutAway::Open:
      menus->openCase(other);
      break;
    case PutAway::New:
      Trigger("newCase");
      break;
  }
  Settle();
  QMessageBox* question = OpenBox("unsavedQuestion");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->text().contains(QStringLiteral("林美玲")));
  EXPECT_EQ(question->standardButtons(),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(menus->document().path(), QFileInfo(path).absoluteFilePath()) << "not yet";

  const QMessageBox::StandardButton button[] = {QMessageBox::Save, QMessageBox::Discard,
                                                QMessageBox::Cancel};
  Answer(question, button[static_cast<int>(GetParam().answer)]);
  EXPECT_EQ(OpenBox("unsavedQuestion"), nullptr);

  const bool saved = GetParam().answer == Answered::Save;
  const bool goesOn = GetParam().answer != Answered::Cancel;
  if (saved) {
    EXPECT_EQ(JsonOf(path).value(QStringLiteral("sitting")).toString(), QStringLiteral("坤"));
    EXPECT_EQ(JsonOf(path).value(QStringLiteral("client")).toString(), QStringLiteral("林美玲"));
  } else {
    EXPECT_EQ(ContentOf(path), before) << "the file as it was";
  }
  switch (GetParam().putAway) {
    case PutAway::Close:
      EXPECT_EQ(form->isVisible(), !goesOn);
      break;
    case PutAway::Open:
      EXPECT_EQ(menus->document().path(), QFileInfo(goesOn ? other : path).absoluteFilePath());
      EXPECT_EQ(cm->currentText(), goesOn ? QStringLiteral("癸") : QStringLiteral("坤"));
      break;
    case PutAway::New:
      EXPECT_EQ(menus->document().path().isEmpty(), goesOn);
      if (goesOn) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("新案例 — 挨星 [*]"));
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("caseDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible()) << "a new case's data come first";
        dialog->reject();
        EXPECT_EQ(cm->currentText(), QStringLiteral("坤")) << "the new case is the chart shown";
      }
      break;
  }
  if (!goesOn) {
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isWindowModified()) << "the changes still there";
    EXPECT_EQ(cm->currentText(), QStringLiteral("坤"));
  } else if (GetParam().putAway != PutAway::Close) {
    EXPECT_FALSE(form->isWindowModified());
  }
}

std::string QuestionName(const testing::TestParamInfo<Question>& info) {
  constexpr const char* kWays[] = {"Close", "Open", "New"};
  constexpr const char* kAnswers[] = {"Save", "Discard", "Cancel"};
  return std::string(kWays[static_cast<int>(info.param.putAway)]) +
         kAnswers[static_cast<int>(info.param.answer)];
}

INSTANTIATE_TEST_SUITE_P(Answers, CaseWindowQuestion,
                         testing::Values(Question{PutAway::Close, Answered::Save},
                                         Question{PutAway::Close, Answered::Discard},
                                         Question{PutAway::Close, Answered::Cancel},
                                         Question{PutAway::Open, Answered::Save},
                                         Question{PutAway::Open, Answered::Discard},
                                         Question{PutAway::Open, Answered::Cancel},
                                         Question{PutAway::New, Answered::Save},
                                         Question{PutAway::New, Answered::Discard},
                                         Question{PutAway::New, Answered::Cancel}),
                         QuestionName);

// A save that fails says why, and the case stays changed.
TEST_F(CaseWindow, AFailedSaveSaysWhyAndKeepsTheChanges) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("gone")));
  const QString path = Put(QStringLiteral("gone/lin.flystar"), kLin);
  OpenCase(path);
  Sit("坤");
  ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("gone"))).removeRecursively());
  {
    const Translations english(Language::English);  // the reason checked is the English one
    Trigger("saveCase");
  }
  Settle();
  QMessageBox* message = OpenBox("caseMessage");
  ASSERT_NE(message, nullptr);
  const QString said = message->informativeText();
  EXPECT_TRUE(
      said.startsWith(QStringLiteral("cannot write '%1'").arg(QDir::toNativeSeparators(path))))
      << said.toStdString();
  EXPECT_TRUE(form->isWindowModified());
  EXPECT_EQ(ShownTitle(), QStringLiteral("林美玲 — 挨星 *"));
}

TEST_F(CaseWindow, TheCasesDialogEditsTheCaseAndTheChart) {
  OpenCase(Put(QStringLiteral("wang.flystar"), kWang));
  Trigger("editCase");
  auto* dialog = form->findChild<QDialog*>(QStringLiteral("caseDialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  auto* client = dialog->findChild<QLineEdit*>(QStringLiteral("client"));
  auto* bearing = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("bearing"));
  auto* bySitting = dialog->findChild<QRadioButton*>(QStringLiteral("bySitting"));
  auto* sitting = dialog->findChild<QComboBox*>(QStringLiteral("sitting"));
  auto* byPeriod = dialog->findChild<QRadioButton*>(QStringLiteral("byPeriod"));
  auto* period = dialog->findChild<QComboBox*>(QStringLiteral("period"));
  auto* replacement = dialog->findChild<QComboBox*>(QStringLiteral("replacement"));
  auto* notes = dialog->findChild<QPlainTextEdit*>(QStringLiteral("notes"));
  ASSERT_TRUE(client && bearing && bySitting && sitting && byPeriod && period && replacement &&
              notes);
  EXPECT_EQ(client->text(), QStringLiteral("王小明"));
  EXPECT_DOUBLE_EQ(bearing->value(), 202.4);
  EXPECT_TRUE(bearing->isEnabled());
  EXPECT_FALSE(sitting->isEnabled());
  EXPECT_EQ(sitting->currentText(), QStringLiteral("癸")) << "the bearing's mountain, to start";
  EXPECT_EQ(notes->toPlainText(), QStringLiteral("大門在東南"));

  client->setText(QStringLiteral("李大同"));
  bySitting->setChecked(true);
  EXPECT_TRUE(sitting->isEnabled());
  sitting->setCurrentText(QStringLiteral("艮"));
  byPeriod->setChecked(true);
  period->setCurrentText(QStringLiteral("八運"));
  replacement->setCurrentText(QStringLiteral("用替卦"));
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
  Settle();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(ShownTitle(), QStringLiteral("李大同 — 挨星 *"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("艮"));
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Period, 8);
  EXPECT_TRUE(form->chosenChart()->Replacement);

  const QString path = folder.filePath(QStringLiteral("li.flystar"));
  ASSERT_EQ(menus->saveCaseAs(path), QString());
  const QJsonObject saved = JsonOf(path);
  EXPECT_EQ(saved.value(QStringLiteral("client")).toString(), QStringLiteral("李大同"));
  EXPECT_TRUE(saved.value(QStringLiteral("facing_bearing")).isNull());
  EXPECT_EQ(saved.value(QStringLiteral("sitting")).toString(), QStringLiteral("艮"));
  EXPECT_TRUE(saved.value(QStringLiteral("built")).isNull());
  EXPECT_EQ(saved.value(QStringLiteral("period")).toInt(), 8);
  EXPECT_EQ(saved.value(QStringLiteral("replacement")), QJsonValue(true));
  EXPECT_TRUE(saved.contains(QStringLiteral("door")));
}

// The dialog names the mountains in the language spoken, as the chart does, and the case keeps
// each mountain's character whatever its words: Wang's 202.4° faces 丁 from 癸 (N3 Gui).
TEST_F(CaseWindow, TheCasesDialogNamesTheMountainsInTheLanguageSpoken) {
  OpenCase(Put(QStringLiteral("wang.flystar"), kWang));
  const Translations english(Language::English);
  Settle();
  Trigger("editCase");
  auto* dialog = form->findChild<QDialog*>(QStringLiteral("caseDialog"));
  ASSERT_NE(dialog, nullptr);
  auto* bySitting = dialog->findChild<QRadioButton*>(QStringLiteral("bySitting"));
  auto* sitting = dialog->findChild<QComboBox*>(QStringLiteral("sitting"));
  ASSERT_TRUE(bySitting && sitting);
  EXPECT_EQ(sitting->currentText(), QStringLiteral("N3 Gui"));
  bySitting->setChecked(true);
  const int yin = sitting->findText(QStringLiteral("NE3 Yin"));
  ASSERT_GE(yin, 0);
  sitting->setCurrentIndex(yin);
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
  Settle();
  const QString path = folder.filePath(QStringLiteral("li.flystar"));
  ASSERT_EQ(menus->saveCaseAs(path), QString());
  EXPECT_EQ(JsonOf(path).value(QStringLiteral("sitting")).toString(), QStringLiteral("寅"));
}

// The dialog shows a bearing to a tenth of a degree; accepted untouched, the case keeps its own.
TEST_F(CaseWindow, TheCasesDialogLeavesWhatItDidNotChangeExactly) {
  QByteArray fine = kWang;
  fine.replace("202.4", "202.37");
  const QString path = Put(QStringLiteral("fine.flystar"), fine);
  OpenCase(path);
  Trigger("editCase");
  auto* dialog = form->findChild<QDialog*>(QStringLiteral("caseDialog"));
  ASSERT_NE(dialog, nullptr);
  dialog->accept();
  Settle();
  EXPECT_FALSE(form->isWindowModified());
  Trigger("saveCase");
  EXPECT_EQ(JsonOf(path).value(QStringLiteral("facing_bearing")).toDouble(), 202.37);
}

TEST_F(CaseWindow, RemembersTheLastTenCasesNewestFirst) {
  QStringList opened;
  for (int i = 1; i <= 12; ++i) {
    QByteArray content = kLin;
    opened << Put(QStringLiteral("case%1.flystar").arg(i), content);
    OpenCase(opened.back());
  }
  OpenCase(opened[5]);  // case6 again: to the top, once
  QStringList expected;
  expected << QFileInfo(opened[5]).absoluteFilePath();
  for (int i = 11; expected.size() < 10; --i) {
    if (i != 5) expected << QFileInfo(opened[i]).absoluteFilePath();
  }
  auto* recent = form->findChild<QMenu*>(QStringLiteral("recentCases"));
  ASSERT_NE(recent, nullptr);
  QStringList listed;
  for (const QAction* action : recent->actions()) listed << action->data().toString();
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(recent->actions().front()->text(), QStringLiteral("&1 case6.flystar"));
  EXPECT_EQ(recent->actions().back()->text(), QStringLiteral("1&0 case3.flystar"));
  EXPECT_EQ(QSettings().value(QStringLiteral("recentCases")).toStringList(), expected)
      << "kept in the settings, for the next run";

  // A recent case opens from the menu; one that is gone is said so and leaves the list.
  recent->actions()[1]->trigger();
  Settle();
  EXPECT_EQ(menus->document().path(), expected[1]);
  ASSERT_TRUE(QFile::remove(expected[2]));
  recent->actions()[2]->trigger();
  Settle();
  ASSERT_NE(OpenBox("caseMessage"), nullptr);
  listed.clear();
  for (const QAction* action : recent->actions()) listed << action->data().toString();
  EXPECT_FALSE(listed.contains(expected[2]));
  EXPECT_EQ(listed.front(), expected[1]);
}

// 匯出報告: the case's report as a PDF, its client and notes in its text; a failure says why
// and leaves the file that was there.
TEST_F(CaseWindow, ExportsTheCasesReportAsAPdf) {
  OpenCase(Put(QStringLiteral("wang.flystar"), kWang));
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  ASSERT_EQ(menus->exportReport(path), QString());
  EXPECT_TRUE(ContentOf(path).startsWith("%PDF"));
  if (HavePoppler()) {
    const QString text = PdfPages(path).join(QLatin1Char('\n'));
    for (const QString& words :
         {QStringLiteral("王小明"), QStringLiteral("台北市大安區"), QStringLiteral("大門在東南")}) {
      EXPECT_TRUE(text.contains(words)) << words.toStdString();
    }
  }
  const QString missing = folder.filePath(QStringLiteral("nowhere/report.pdf"));
  {
    const Translations english(Language::English);  // the reason checked is the English one
    EXPECT_TRUE(menus->exportReport(missing).startsWith(QStringLiteral("cannot write")));
  }
  Settle();
  ASSERT_NE(OpenBox("caseMessage"), nullptr);
  EXPECT_TRUE(
      OpenBox("caseMessage")->informativeText().contains(QDir::toNativeSeparators(missing)));
}

TEST_F(CaseWindow, ACaseFileDroppedOnTheWindowOpens) {
  const QString path = Put(QStringLiteral("wang.flystar"), kWang);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = p2->mapTo(form.get(), QPoint(20, 20));
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &drop);
  Settle();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("王小明 — 挨星 [*]"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("癸"));

  // Anything else but a plan's picture is not taken.
  QMimeData notes;
  notes.setUrls({QUrl::fromLocalFile(Put(QStringLiteral("chart.txt"), "png"))});
  QDragEnterEvent other(at, Qt::CopyAction, &notes, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &other);
  EXPECT_FALSE(other.isAccepted());
}

// The menu bar takes the theme's colours, not the white sheet the chart lies on: on a dark
// theme its text is light on dark.
TEST_F(CaseWindow, TheMenuBarFollowsADarkTheme) {
  const DarkPalette dark;
  Settle();
  auto* bar = form->findChild<QMenuBar*>(QStringLiteral("caseMenuBar"));
  ASSERT_NE(bar, nullptr);
  const QImage shown = bar->grab().toImage();
  const QPoint rightOfTheMenus = QPoint(bar->width() - 20, bar->height() / 2);
  EXPECT_EQ(shown.pixelColor(rightOfTheMenus * shown.devicePixelRatio()), DarkPalette::kWindow);
  EXPECT_TRUE(pixels::AnyIn(shown, QRect(QPoint(0, 0), shown.size()), [](QColor c) {
    return c.lightness() > 200;
  })) << "light text";
}

}  // namespace

// Two windows on one case, or an editor on its file: the case's file changed on disk.
class CaseFileChanged : public CaseWindow {
 protected:
  // Another window's save of the case with another note: a new file put in its place.
  static void SaveElsewhere(const QString& path, const QString& notes) {
    CaseReading reading = readCaseFile(path);
    ASSERT_TRUE(reading.clientCase) << reading.error.toStdString();
    reading.clientCase->notes = notes;
    ASSERT_FALSE(writeCaseFile(*reading.clientCase, path).has_value());
  }

  // Waits until the window's document has seen its file change.
  void SeeFileChange() {
    ASSERT_TRUE(fileChanges->wait(kEventMs)) << "the change was never seen";
    Settle();
  }

  void OpenWatched(const QString& path) {
    OpenCase(path);
    fileChanges.emplace(&menus->document(), &CaseDocument::fileChanged);
  }

  void Choose(const char* year) {
    cb->setCurrentIndex(cb->findText(QString::fromLatin1(year)));
    Settle();
  }

  static constexpr int kEventMs = 10000;  // the longest wait for an event, never a delay
  std::optional<QSignalSpy> fileChanges;
};

enum class FileAnswer { Overwrite, Reload, Cancel };

struct FileQuestionCase {
  const char* name;
  FileAnswer answer;
};

class CaseFileQuestion : public CaseFileChanged,
                         public testing::WithParamInterface<FileQuestionCase> {};

// Unsaved changes here, the file changed there: 儲存 asks before writing over it.
TEST_P(CaseFileQuestion, SavingOverAFileChangedOnDiskAsksFirst) {
  const QString path = Put(QStringLiteral("lin.flystar"), kLin);
  OpenWatched(path);
  Choose("115");
  Sit("坤");
  ASSERT_TRUE(form->isWindowModified());
  SaveElsewhere(path, QStringLiteral("另一個視窗加的"));
  const QByteArray theirs = ContentOf(path);
  SeeFileChange();
  EXPECT_EQ(cm->currentText(), QStringLiteral("坤")) << "unsaved changes are never replaced";
  EXPECT_EQ(menus->notice(), QString());

  Trigger("saveCase");
  QMessageBox* question = OpenBox("changedFileQuestion");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->text().contains(QStringLiteral("林美玲")))
      << question->text().toStdString();
  EXPECT_EQ(ContentOf(path), theirs) << "nothing written before the answer";
  const char* buttons[] = {"overwrite", "reload", nullptr};
  QAbstractButton* button = buttons[static_cast<int>(GetParam().answer)]
                                ? question->findChild<QAbstractButton*>(QString::fromLatin1(
                                      buttons[static_cast<int>(GetParam().answer)]))
                                : question->button(QMessageBox::Cancel);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
  EXPECT_EQ(OpenBox("changedFileQuestion"), nullptr);

  const QJsonObject onDisk = JsonOf(path);
  switch (GetParam().answer) {
    case FileAnswer::Overwrite:
      EXPECT_EQ(onDisk.value(QStringLiteral("sitting")).toString(), QStringLiteral("坤"));
      EXPECT_EQ(onDisk.value(QStringLiteral("notes")).toString(), QString());
      EXPECT_FALSE(form->isWindowModified());
      EXPECT_EQ(cm->currentText(), QStringLiteral("坤"));
      break;
    case FileAnswer::Reload:
      EXPECT_EQ(ContentOf(path), theirs);
      EXPECT_FALSE(form->isWindowModified());
      EXPECT_EQ(cm->currentText(), QStringLiteral("艮")) << "the file's sitting";
      EXPECT_EQ(menus->document().clientCase()->notes, QStringLiteral("另一個視窗加的"));
      break;
    case FileAnswer::Cancel:
      EXPECT_EQ(ContentOf(path), theirs);
      EXPECT_TRUE(form->isWindowModified());
      EXPECT_EQ(cm->currentText(), QStringLiteral("坤"));
      break;
  }
  EXPECT_EQ(cb->currentText(), QStringLiteral("115")) << "the year looked at stays";
  EXPECT_EQ(OpenBox("caseMessage"), nullptr);

  // Once overwritten or read again the file is this window's version: the next save asks
  // nothing.
  if (GetParam().answer != FileAnswer::Cancel) {
    Sit("乾");
    Trigger("saveCase");
    EXPECT_EQ(OpenBox("changedFileQuestion"), nullptr);
    EXPECT_EQ(JsonOf(path).value(QStringLiteral("sitting")).toString(), QStringLiteral("乾"));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, CaseFileQuestion,
                         testing::Values(FileQuestionCase{"Overwrite", FileAnswer::Overwrite},
                                         FileQuestionCase{"Reload", FileAnswer::Reload},
                                         FileQuestionCase{"Cancel", FileAnswer::Cancel}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving twice from one window, with nobody else writing, never asks.
TEST_F(CaseFileChanged, ItsOwnSavesAreNoChange) {
  const QString path = Put(QStringLiteral("lin.flystar"), kLin);
  OpenWatched(path);
  for (const char* mountain : {"坤", "乾"}) {
    Sit(mountain);
    Trigger("saveCase");
    EXPECT_EQ(OpenBox("changedFileQuestion"), nullptr) << mountain;
    EXPECT_EQ(JsonOf(path).value(QStringLiteral("sitting")).toString(),
              QString::fromUtf8(mountain));
  }
  Settle();
  EXPECT_EQ(fileChanges->count(), 0);
  EXPECT_EQ(menus->notice(), QString());
}

// With nothing unsaved, a file changed on disk is read again at once, on the year looked at,
// and a notice says so; nothing asks. Replaced by a rename (another window's save) or written
// in place (an editor), and again after that.
TEST_F(CaseFileChanged, WithNothingUnsavedTheCaseFollowsItsFile) {
  const QString path = Put(QStringLiteral("wang.flystar"), kWang);
  OpenWatched(path);
  Choose("115");
  SaveElsewhere(path, QStringLiteral("後門改在北方"));
  SeeFileChange();
  EXPECT_EQ(menus->document().clientCase()->notes, QStringLiteral("後門改在北方"));
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(cb->currentText(), QStringLiteral("115"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("癸")) << "the bearing's mountain, as before";
  EXPECT_EQ(menus->notice(), QStringLiteral("案例的檔案已變更，已重新載入。"));
  EXPECT_EQ(OpenBox("changedFileQuestion"), nullptr);
  EXPECT_EQ(OpenBox("caseMessage"), nullptr);

  // Written in place, as an editor does: the watch outlived the rename.
  Put(QStringLiteral("wang.flystar"), kLin);
  SeeFileChange();
  EXPECT_EQ(menus->document().clientCase()->client, QStringLiteral("林美玲"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("艮"));
  EXPECT_EQ(form->chosenChart()->Period, 7);
  EXPECT_EQ(cb->currentText(), QStringLiteral("115"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("林美玲 — 挨星 [*]"));
}

// A file that no longer holds a case leaves the window's case as it was, and says what is
// wrong without asking.
TEST_F(CaseFileChanged, AFileBrokenOnDiskKeepsTheCaseAndSaysWhy) {
  const QString path = Put(QStringLiteral("lin.flystar"), kLin);
  OpenWatched(path);
  Put(QStringLiteral("lin.flystar"),
      R"({"format":"flystar-case","version":1,"sitting":"艮","period":12})");
  {
    const Translations english(Language::English);  // the reason checked is the English one
    SeeFileChange();
  }
  EXPECT_EQ(menus->document().clientCase()->client, QStringLiteral("林美玲"));
  EXPECT_EQ(cm->currentText(), QStringLiteral("艮"));
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(OpenBox("caseMessage"), nullptr) << "nothing asks";
  EXPECT_FALSE(menus->notice().isEmpty());
  const auto* notice = form->findChild<QLabel*>(QStringLiteral("caseNotice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->toolTip().contains(QStringLiteral("\"period\" is 12")))
      << notice->toolTip().toStdString();

  // Saving over it asks, since it is not the version this window read.
  Trigger("saveCase");
  EXPECT_NE(OpenBox("changedFileQuestion"), nullptr);
}
