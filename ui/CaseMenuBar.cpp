/*
 * Builds the window's 檔案, 編輯 and 案例 menus and carries out their commands on the case held by the
 * window's model, reading files through readCaseFile and writing reports through writeSafely.
 * Commands that would put the open case away go through afterUnsavedChanges, which runs them at
 * once or keeps them in afterQuestion_ until the unsaved-changes box answers. save in turn may
 * keep its continuation in afterFileQuestion_ while the changed-on-disk box is open. Each box is
 * made once, opened with open() and reused, so answers arrive through finished signals. Document
 * signals keep the window title in step and reload the case when its file changes with nothing
 * unsaved; failures go to tell's warning box, reloads to a timed notice in the bar's corner.
 */
#include "CaseMenuBar.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTimeZone>
#include <QUrl>
#include <utility>

#include "CaseFile.h"
#include "ClientReport.h"
#include "SafeFile.h"

namespace {

// Compared without regard to case in caseFileIn, so a name ending in .FLYSTAR also counts; the
// save dialog appends the lowercase suffix as a literal of its own.
const QString kSuffix = QStringLiteral("flystar");
// How long a notice stays, and its room from the bar's end.
constexpr int kNoticeMs = 10000;
constexpr int kNoticeMargin = 6;
// The file dialogs' type for cases, in the language shown.
QString caseFilter() { return CaseMenuBar::tr("飛星案例 (*.flystar)"); }

// The platform's key for a command, else the common one (a plain X session has none for some).
void setKeys(QAction& action, QKeySequence::StandardKey standard, QKeyCombination common) {
  // The platform's list may hold several sequences, and setShortcuts makes the first of them the
  // primary one.
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  // The fallback applies only when the platform lists nothing; a platform binding is never
  // replaced or added to.
  if (keys.isEmpty()) keys << QKeySequence(common);
  action.setShortcuts(keys);
}

}  // namespace

// Members are initialised in their declaration order. undo_ and redo_ are made by the model's
// stack with this bar as their parent, so the bar deletes them.
CaseMenuBar::CaseMenuBar(QWidget* window, WindowModel& model, QAction& print)
    : QMenuBar(window),
      model_(model),
      fileMenu_(this),
      new_(this),
      open_(this),
      recent_(this),
      save_(this),
      saveAs_(this),
      export_(this),
      quit_(this),
      editMenu_(this),
      undo_(model.undoStack().createUndoAction(this)),
      redo_(model.undoStack().createRedoAction(this)),
      caseMenu_(this),
      edit_(this),
      notice_(this) {
  // Sets every text first, including undo_ and redo_'s, which already exist by now; changeEvent
  // calls the same on a language change.
  retranslate();
  setObjectName(QStringLiteral("caseMenuBar"));
  fileMenu_.setObjectName(QStringLiteral("fileMenu"));
  editMenu_.setObjectName(QStringLiteral("editMenu"));
  caseMenu_.setObjectName(QStringLiteral("caseMenu"));
  undo_->setObjectName(QStringLiteral("undo"));
  redo_->setObjectName(QStringLiteral("redo"));
  // Ctrl+Z for undo and Ctrl+Shift+Z for redo are used only where the platform lists no key.
  setKeys(*undo_, QKeySequence::Undo, Qt::CTRL | Qt::Key_Z);
  setKeys(*redo_, QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  editMenu_.addActions({undo_, redo_});
  // After the stack's own connections, so that these words replace the ones it sets.
  connect(&model.undoStack(), &QUndoStack::undoTextChanged, this, &CaseMenuBar::showUndoTexts);
  // Both signals go to one slot that rewrites both texts, so either change leaves undo and redo
  // consistent.
  connect(&model.undoStack(), &QUndoStack::redoTextChanged, this, &CaseMenuBar::showUndoTexts);
  // Object names only; the texts shown come from retranslate.
  const std::pair<QAction*, const char*> names[] = {
      {&new_, "newCase"},       {&open_, "openCase"},       {&save_, "saveCase"},
      {&saveAs_, "saveCaseAs"}, {&export_, "exportReport"}, {&quit_, "quit"},
      {&edit_, "editCase"}};
  for (const auto& [action, name] : names) action->setObjectName(QString::fromLatin1(name));
  setKeys(new_, QKeySequence::New, Qt::CTRL | Qt::Key_N);
  setKeys(open_, QKeySequence::Open, Qt::CTRL | Qt::Key_O);
  setKeys(save_, QKeySequence::Save, Qt::CTRL | Qt::Key_S);
  setKeys(saveAs_, QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  setKeys(quit_, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);

  // The recent cases follow 開啟案例… as a submenu. The print action belongs to the chart menu and is
  // only added here, so it appears in both menus.
  fileMenu_.addActions({&new_, &open_});
  fileMenu_.addMenu(&recent_);
  fileMenu_.addSeparator();
  fileMenu_.addActions({&save_, &saveAs_});
  fileMenu_.addSeparator();
  fileMenu_.addActions({&export_, &print});
  fileMenu_.addSeparator();
  fileMenu_.addAction(&quit_);
  caseMenu_.addAction(&edit_);
  addMenu(&fileMenu_);
  addMenu(&editMenu_);
  addMenu(&caseMenu_);
  // The keys act wherever the focus is in the window, the menus closed.
  window->addActions({&new_, &open_, &save_, &saveAs_, &export_, &quit_, undo_, redo_, &edit_});

  connect(&new_, &QAction::triggered, this, &CaseMenuBar::newCase);
  connect(&open_, &QAction::triggered, this, &CaseMenuBar::askAndOpen);
  // A recent path goes straight to openCase, skipping the file dialog but not the unsaved-changes
  // question.
  connect(&recent_, &RecentCases::openRequested, this, &CaseMenuBar::openCase);
  // save takes a continuation, not triggered's bool, so a lambda calls it with none.
  connect(&save_, &QAction::triggered, this, [this] { save(); });
  connect(&saveAs_, &QAction::triggered, this, &CaseMenuBar::askAndSaveAs);
  connect(&export_, &QAction::triggered, this, &CaseMenuBar::askAndExport);
  // Quitting asks the window to close, the same path as its close button.
  connect(&quit_, &QAction::triggered, window, &QWidget::close);
  connect(&edit_, &QAction::triggered, this, &CaseMenuBar::editCase);
  // Any document change refreshes the title and the modified mark.
  connect(&model_.document(), &CaseDocument::changed, this, &CaseMenuBar::updateTitle);
  // followFile decides whether the changed file is read again.
  connect(&model_.document(), &CaseDocument::fileChanged, this, &CaseMenuBar::followFile);

  notice_.setObjectName(QStringLiteral("caseNotice"));
  notice_.setContentsMargins(0, 0, kNoticeMargin, 0);
  notice_.hide();
  // The label lives in the bar's top-right corner, hidden until notify shows it.
  setCornerWidget(&notice_, Qt::TopRightCorner);
  noticeEnds_.setSingleShot(true);
  noticeEnds_.setInterval(kNoticeMs);
  // Hiding alone ends a notice: the text stays in the label, which is why notice() checks
  // visibility.
  connect(&noticeEnds_, &QTimer::timeout, &notice_, &QWidget::hide);
  // Sets the bar's own background once at construction; later theme changes come through
  // changeEvent.
  followTheme();
}

// A theme changed while the program runs reaches the menu bar through the window's palette.
void CaseMenuBar::changeEvent(QEvent* event) {
  // The base class handles the event first.
  QMenuBar::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) followTheme();
  // The menus and undo texts are set again, and the window title is set again from the document.
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
    updateTitle();
  }
}

// The menus' words in the language the window speaks.
void CaseMenuBar::retranslate() {
  fileMenu_.setTitle(tr("檔案"));
  new_.setText(tr("開新案例"));
  open_.setText(tr("開啟案例…"));
  save_.setText(tr("儲存"));
  saveAs_.setText(tr("另存新檔…"));
  export_.setText(tr("匯出報告…"));
  quit_.setText(tr("結束"));
  editMenu_.setTitle(tr("編輯"));
  caseMenu_.setTitle(tr("案例"));
  edit_.setText(tr("案例資料…"));
  // The undo and redo texts are built from the stack's current texts, so they are rebuilt here
  // rather than set to a fixed word.
  showUndoTexts();
}

void CaseMenuBar::showUndoTexts() {
  const QUndoStack& stack = model_.undoStack();
  // An empty name, as when nothing can be undone, leaves the bare word. Otherwise the stack's text
  // passes through WindowModel::changeName and follows a space: undo text X becomes 復原, a space,
  // then changeName(X).
  const auto withName = [](const QString& action, const QString& name) {
    return name.isEmpty() ? action : action + QLatin1Char(' ') + WindowModel::changeName(name);
  };
  undo_->setText(withName(tr("復原"), stack.undoText()));
  redo_->setText(withName(tr("取消復原"), stack.redoText()));
}

// Only the background is the bar's own; its texts follow the window's, which are the theme's.
void CaseMenuBar::followTheme() {
  // QApplication::palette(this) is the application's palette for this kind of widget, unaffected
  // by what the bar set on itself.
  const QColor themed = QApplication::palette(this).color(QPalette::Window);
  // Returning on a match skips setPalette, whose own PaletteChange would otherwise call this
  // again.
  if (palette().color(QPalette::Window) == themed) return;
  // A palette with only Window set resolves just that role; the bar keeps taking its other roles,
  // the texts among them, from the window.
  QPalette own;
  own.setColor(QPalette::Window, themed);
  setPalette(own);
}

// Only the export action needs a chart here; print is enabled by the chart menu that owns it.
void CaseMenuBar::setChartActionsEnabled(bool enabled) { export_.setEnabled(enabled); }

void CaseMenuBar::newCase() {
  // Runs now or after a save or discard, starting the model's new case and opening its dialog on
  // it.
  afterUnsavedChanges([this] {
    model_.startCase(model_.newCase());
    editCase();
  });
}

void CaseMenuBar::openCase(const QString& path) {
  // Read first: a file that holds no case puts nothing away, so there is nothing to ask.
  CaseReading reading = readCaseFile(path);
  // A missing file is dropped from the recent list; a file that exists but cannot be read stays in
  // it.
  if (!reading.clientCase) {
    if (!QFileInfo::exists(path)) recent_.remove(path);
    // The reading's error becomes the box's informative text under the fixed headline.
    tell(tr("無法開啟案例。"), reading.error);
    return;
  }
  // The read case is moved into the continuation and path is copied, so both outlive this call
  // until the question is answered.
  afterUnsavedChanges([this, path, opened = std::move(*reading.clientCase)] {
    model_.openCase(opened, path);
    // Adds document().path(), the form the model stored, rather than the argument.
    recent_.add(document().path());
  });
}

QString CaseMenuBar::saveCaseAs(const QString& path) {
  // The model returns an empty text on success, else the reason, which both opens a warning and
  // goes back to the caller.
  if (const QString failure = model_.saveCaseAs(path); !failure.isEmpty()) {
    tell(tr("無法儲存案例。"), failure);
    return failure;
  }
  // Only a successful save touches the recent list.
  recent_.add(document().path());
  return {};
}

QString CaseMenuBar::exportReport(const QString& path) {
  const std::optional<loshu::ChartChoice>& shown = model_.choice();
  // No year chosen: nothing is written and no box opens, the reason is only returned.
  if (!shown) return tr("no year is selected");
  const ClientCase reported = model_.caseOrNew();
  QString why;
  // writeSafely hands the lambda the output device. The lambda reports failure by returning false
  // and leaves the writer's reason in why.
  std::optional<WriteFailure> failure = writeSafely(path, [&](QIODevice& out) {
    why = writeClientReport(out, reported, *shown,
                            model_.clock().now().toTimeZone(model_.caseZone()));
    return why.isEmpty();
  });
  // No failure means the file was written.
  if (!failure) return {};
  // The writer's own reason, where it stopped, says more than the file's.
  if (!why.isEmpty()) failure->reason = why;
  tell(tr("無法匯出報告。"), failure->message());
  return failure->message();
}

void CaseMenuBar::editCase() {
  // The dialog, and its accepted connection, are made once on first use, so later opens never
  // connect again.
  if (!dialog_) {
    dialog_.emplace(window());
    connect(&*dialog_, &QDialog::accepted, this,
            [this] { model_.editCase(dialog_->clientCase()); });
  }
  // Filled afresh from the model on every open.
  dialog_->setCase(model_.caseOrNew());
  dialog_->open();
}

bool CaseMenuBar::mayClose() {
  // closing_ is true only during the continuation's own close call, so that nested call is let
  // through without asking again.
  if (closing_ || !document().isModified()) return true;
  // The close is refused for now. After a save or discard the continuation closes the window again
  // with closing_ set, then clears it so a later close asks again.
  afterUnsavedChanges([this] {
    closing_ = true;
    window()->close();
    closing_ = false;
  });
  return false;
}

QString CaseMenuBar::caseFileIn(const QMimeData& data) {
  // Only the first local URL with the case suffix counts, and other URLs are skipped: a drop of
  // a.txt and B.FLYSTAR gives B.FLYSTAR's path.
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile() &&
        QFileInfo(url.toLocalFile()).suffix().compare(kSuffix, Qt::CaseInsensitive) == 0) {
      return url.toLocalFile();
    }
  }
  return {};
}

void CaseMenuBar::afterUnsavedChanges(std::function<void()> then) {
  // With nothing unsaved, the continuation runs at once and no box opens.
  if (!document().isModified()) {
    then();
    return;
  }
  // A newer request replaces any continuation still waiting; only the latest runs on the answer.
  afterQuestion_ = std::move(then);
  // Built once; the same box and its single finished connection serve every later question.
  if (!question_) {
    question_.emplace(QMessageBox::Question, tr("挨星"), QString(),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window());
    question_->setObjectName(QStringLiteral("unsavedQuestion"));
    question_->setDefaultButton(QMessageBox::Save);
    question_->setInformativeText(tr("不儲存的話，這些變更就會失去。"));
    // Once the box is closed, so that a save dialog does not open over it.
    connect(&*question_, &QDialog::finished, this,
            [this] { answered(question_->clickedButton()); });
  }
  // The headline is set on each question, naming the case as it is now.
  question_->setText(tr("要儲存「%1」的變更嗎？").arg(document().name()));
  question_->open();
}

void CaseMenuBar::answered(QAbstractButton* button) {
  // exchange empties afterQuestion_ before anything runs, so a continuation that asks again can
  // store its own without it being cleared afterwards.
  const std::function<void()> then = std::exchange(afterQuestion_, {});
  if (!then) return;
  // Save passes the continuation on to save, which runs it only once the case is written; Discard
  // runs it with the changes given up.
  switch (question_->standardButton(button)) {
    case QMessageBox::Save:
      save(then);
      break;
    case QMessageBox::Discard:
      then();
      break;
    default:  // Cancel, Escape or the box closed: everything stays
      break;
  }
}

void CaseMenuBar::save(std::function<void()> then) {
  // With no file yet the Save As dialog decides: if it is cancelled or the write fails, `then` is
  // dropped.
  if (document().path().isEmpty()) {
    if (askAndSaveAs() && then) then();
    return;
  }
  // A file changed on disk hands the continuation to the changed-file question instead of saving.
  if (document().changedOnDisk()) {
    askAboutChangedFile(std::move(then));
    return;
  }
  // `then` runs only after a successful write.
  if (saveCaseAs(document().path()).isEmpty() && then) then();
}

void CaseMenuBar::askAboutChangedFile(std::function<void()> then) {
  // As with afterQuestion_, a newer request replaces one still waiting.
  afterFileQuestion_ = std::move(then);
  if (!fileQuestion_) {
    fileQuestion_.emplace(QMessageBox::Warning, tr("挨星"), QString(), QMessageBox::Cancel,
                          window());
    fileQuestion_->setObjectName(QStringLiteral("changedFileQuestion"));
    // Overwrite and reload are buttons of the box's own, recognised later by pointer. Cancel is
    // the only standard button and the default.
    overwrite_ = fileQuestion_->addButton(tr("覆蓋"), QMessageBox::AcceptRole);
    overwrite_->setObjectName(QStringLiteral("overwrite"));
    reload_ = fileQuestion_->addButton(tr("重新載入"), QMessageBox::DestructiveRole);
    reload_->setObjectName(QStringLiteral("reload"));
    fileQuestion_->setDefaultButton(QMessageBox::Cancel);
    fileQuestion_->setInformativeText(
        tr("覆蓋會以這裡的案例取代檔案現在的內容；重新載入會讀入檔案現在的內容，放棄這裡未儲存的變"
           "更。"));
    connect(&*fileQuestion_, &QDialog::finished, this,
            [this] { answeredChangedFile(fileQuestion_->clickedButton()); });
  }
  // The headline names the case each time the box opens.
  fileQuestion_->setText(tr("「%1」的檔案在開啟或上次儲存之後已被變更。").arg(document().name()));
  fileQuestion_->open();
}

void CaseMenuBar::answeredChangedFile(QAbstractButton* button) {
  const std::function<void()> then = std::exchange(afterFileQuestion_, {});
  bool goesOn = false;
  // Overwrite writes to the same path through saveCaseAs, which does not check the disk again.
  if (button == overwrite_) {
    goesOn = saveCaseAs(document().path()).isEmpty();
  } else if (button == reload_) {
    // A successful reload also lets the continuation run, now on the case read from the file.
    goesOn = reload();
  }  // else Cancel, Escape or the box closed: everything stays
  if (goesOn && then) then();
}

bool CaseMenuBar::reload() {
  const QString path = document().path();
  CaseReading reading = readCaseFile(path);
  if (!reading.clientCase) {
    // The window keeps its case; the error goes in the box's informative text.
    tell(tr("無法重新載入案例，視窗裡的案例保持原樣。"), reading.error);
    return false;
  }
  // The model takes the case, its path and the version read with it.
  model_.reloadCase(*reading.clientCase, path, reading.version);
  return true;
}

void CaseMenuBar::followFile() {
  // With unsaved changes or no file the case is left alone; the changed-file question comes when
  // saving instead.
  if (document().isModified() || document().path().isEmpty()) return;
  const QString path = document().path();
  CaseReading reading = readCaseFile(path);
  if (!reading.clientCase) {
    // A read failure gets only the timed notice, with the error as its tooltip, not a box.
    notify(tr("案例的檔案已變更，但讀不出案例：視窗裡的案例保持原樣。"), reading.error);
    return;
  }
  model_.reloadCase(*reading.clientCase, path, reading.version);
  notify(tr("案例的檔案已變更，已重新載入。"));
}

void CaseMenuBar::notify(const QString& what, const QString& detail) {
  notice_.setText(what);
  notice_.setToolTip(detail);
  notice_.show();
  // start restarts a running timer, so each notice stays the full time from its own showing.
  noticeEnds_.start();
}

bool CaseMenuBar::askAndSaveAs() {
  // Suggests the case's name with the case suffix, in startFolder.
  const QString suggested =
      QDir(startFolder()).filePath(document().name() + QStringLiteral(".flystar"));
  QString path = QFileDialog::getSaveFileName(window(), tr("另存新檔"), suggested, caseFilter());
  // Empty means the dialog was cancelled; false also makes save drop its continuation.
  if (path.isEmpty()) return false;
  // Only a name with no suffix at all gets .flystar; a name such as case.txt is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".flystar");
  return saveCaseAs(path).isEmpty();
}

void CaseMenuBar::askAndOpen() {
  const QString path =
      QFileDialog::getOpenFileName(window(), tr("開啟案例"), startFolder(), caseFilter());
  if (!path.isEmpty()) openCase(path);
}

void CaseMenuBar::askAndExport() {
  const QString suggested =
      QDir(startFolder()).filePath(document().name() + QStringLiteral(".pdf"));
  QString path = QFileDialog::getSaveFileName(window(), tr("匯出報告"), suggested,
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  // Same rule as saving: only a name with no suffix gets .pdf.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  exportReport(path);
}

void CaseMenuBar::tell(const QString& what, const QString& why) {
  if (!message_) {
    // One warning box is made and reused; a failure while it is open replaces its texts.
    message_.emplace(QMessageBox::Warning, tr("挨星"), QString(), QMessageBox::Ok, window());
    message_->setObjectName(QStringLiteral("caseMessage"));
  }
  message_->setText(what);
  message_->setInformativeText(why);
  message_->open();
}

void CaseMenuBar::updateTitle() {
  window()->setWindowTitle(document().title());
  // The modified flag shows only where the title holds Qt's [*] placeholder.
  window()->setWindowModified(document().isModified());
}

QString CaseMenuBar::startFolder() const {
  // The case's own folder comes first, then the folder of the recent list's first entry, then the
  // home folder when there is neither.
  if (!document().path().isEmpty()) return QFileInfo(document().path()).absolutePath();
  const QStringList recent = recent_.paths();
  if (!recent.isEmpty()) return QFileInfo(recent.front()).absolutePath();
  return QDir::homePath();
}
