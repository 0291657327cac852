#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>

#include "CaseDialog.h"
#include "CaseDocument.h"
#include "RecentCases.h"
#include "WindowModel.h"

class QMimeData;

// The window's menu bar, 檔案 and 案例, and the case it works on: starting, opening and saving
// cases, the recent ones, the case's dialog and its report, with the questions and messages
// that go with them. The case itself is the window's model's, which shows it and records
// every change to its building into it.
//
// The case's file may change on disk while it is open (another window saved it, an editor
// changed it). With nothing unsaved the case is read again at once, keeping the year looked at,
// and a short notice at the bar's end says so; with unsaved changes, saving over the file asks
// first whether to overwrite it, read it again or do nothing.
//
// Nothing here waits in a nested event loop for a message or a question: each is a box of the
// window opened with open(), and what follows an answer runs when it comes.
class CaseMenuBar final : public QMenuBar {
  Q_OBJECT

 public:
  // window: whose title it keeps and where its keys act; model: the window's, which holds the
  // case; print: the chart menu's own, offered in 檔案 too.
  CaseMenuBar(QWidget* window, WindowModel& model, QAction& print);

  const CaseDocument& document() const noexcept { return model_.document(); }

  // The report needs a chart, as copy and print do.
  void setChartActionsEnabled(bool enabled);

  // The commands, as the menu runs them after its file dialogs. Those that put the open case
  // away ask first about its unsaved changes, and do nothing when the user cancels.
  // A new case of the chart shown, and its dialog.
  void newCase();
  // The case in the file at `path`; a file that holds none leaves the window as it was and
  // says why in a message naming it, without asking about the open case.
  void openCase(const QString& path);
  // Saves the open case (with no case open, a new one of the chart shown) to `path`: empty
  // when it is written, else why not, also in a message.
  QString saveCaseAs(const QString& path);
  // 儲存: saves the open case to its file (asking for one when it has none), and then runs
  // `then`. When the file changed on disk since it was read or saved, asks first: overwrite
  // it, read it again instead (the changes here given up), or neither, and then nothing runs.
  void save(std::function<void()> then = {});
  // Reads the open case again from its file, keeping the year looked at: false, the case as it
  // was, when the file holds no case, which a message then says.
  bool reload();
  // The short notice at the bar's end, empty when none is shown.
  QString notice() const { return notice_.isVisible() ? notice_.text() : QString(); }
  // Writes the report of the open case (with none, of the chart shown) as a PDF at `path`:
  // empty when it is written, else why not, also in a message.
  QString exportReport(const QString& path);
  // 案例資料: opens the case's dialog (on a new case of the chart shown when none is open).
  void editCase();

  // Whether the window may close now. When the open case has unsaved changes it may not yet:
  // the question opens, and its answer closes the window or not.
  bool mayClose();
  // The first case file (a local file named *.flystar) a drag carries; empty when none.
  static QString caseFileIn(const QMimeData& data);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  // 復原 and 取消復原 with the name of the change they undo or redo, in the language spoken.
  void showUndoTexts();
  // The theme's colours, not the white the window's chart stands on.
  void followTheme();
  // Runs `then` once the open case's changes are saved or given up, at once when there are
  // none; never when the user cancels, or the save fails.
  void afterUnsavedChanges(std::function<void()> then);
  void answered(QAbstractButton* button);
  void askAboutChangedFile(std::function<void()> then);
  void answeredChangedFile(QAbstractButton* button);
  // The open case's file changed on disk: read again when nothing here is unsaved.
  void followFile();
  void notify(const QString& what, const QString& detail = {});
  bool askAndSaveAs();
  void askAndOpen();
  void askAndExport();
  void tell(const QString& what, const QString& why);
  void updateTitle();
  // Where a file dialog starts: the case's folder, else the last case's.
  QString startFolder() const;

  WindowModel& model_;
  bool closing_ = false;  // the question has let the window close
  std::function<void()> afterQuestion_;
  std::function<void()> afterFileQuestion_;

  QMenu fileMenu_;
  QAction new_;
  QAction open_;
  RecentCases recent_;
  QAction save_;
  QAction saveAs_;
  QAction export_;
  QAction quit_;
  QMenu editMenu_;
  QAction* undo_;  // the model's undo stack's own, owned by this bar
  QAction* redo_;
  QMenu caseMenu_;
  QAction edit_;
  // Made the first time they are needed, like the window's other boxes.
  std::optional<CaseDialog> dialog_;
  std::optional<QMessageBox> question_;
  std::optional<QMessageBox> fileQuestion_;
  QAbstractButton* overwrite_ = nullptr;  // fileQuestion_'s own buttons
  QAbstractButton* reload_ = nullptr;
  std::optional<QMessageBox> message_;
  // A notice that asks nothing, and goes by itself.
  QLabel notice_;
  QTimer noticeEnds_;
};
