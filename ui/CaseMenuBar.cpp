#include "CaseMenuBar.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTimeZone>
#include <QUrl>
#include <utility>

#include "CaseChoice.h"
#include "CaseFile.h"
#include "ClientReport.h"
#include "SafeFile.h"

namespace {

const QString kSuffix = QStringLiteral("flystar");
const QString kCaseFilter = QStringLiteral("飛星案例 (*.flystar)");

// The platform's key for a command, else the common one (a plain X session has none for some).
void setKeys(QAction& action, QKeySequence::StandardKey standard, QKeyCombination common) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  if (keys.isEmpty()) keys << QKeySequence(common);
  action.setShortcuts(keys);
}

QDateTime now() { return QDateTime::currentDateTime(); }
QTimeZone zone() { return QTimeZone::systemTimeZone(); }

}  // namespace

CaseMenuBar::CaseMenuBar(QWidget* window, QAction& print)
    : QMenuBar(window),
      fileMenu_(QStringLiteral("檔案"), this),
      new_(QStringLiteral("開新案例"), this),
      open_(QStringLiteral("開啟案例…"), this),
      recent_(this),
      save_(QStringLiteral("儲存"), this),
      saveAs_(QStringLiteral("另存新檔…"), this),
      export_(QStringLiteral("匯出報告…"), this),
      quit_(QStringLiteral("結束"), this),
      caseMenu_(QStringLiteral("案例"), this),
      edit_(QStringLiteral("案例資料…"), this) {
  setObjectName(QStringLiteral("caseMenuBar"));
  fileMenu_.setObjectName(QStringLiteral("fileMenu"));
  caseMenu_.setObjectName(QStringLiteral("caseMenu"));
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
  addMenu(&caseMenu_);
  // The keys act wherever the focus is in the window, the menus closed.
  window->addActions({&new_, &open_, &save_, &saveAs_, &export_, &quit_, &edit_});

  connect(&new_, &QAction::triggered, this, &CaseMenuBar::newCase);
  connect(&open_, &QAction::triggered, this, &CaseMenuBar::askAndOpen);
  connect(&recent_, &RecentCases::openRequested, this, &CaseMenuBar::openCase);
  connect(&save_, &QAction::triggered, this, &CaseMenuBar::save);
  connect(&saveAs_, &QAction::triggered, this, &CaseMenuBar::askAndSaveAs);
  connect(&export_, &QAction::triggered, this, &CaseMenuBar::askAndExport);
  connect(&quit_, &QAction::triggered, window, &QWidget::close);
  connect(&edit_, &QAction::triggered, this, &CaseMenuBar::editCase);
  connect(&document_, &CaseDocument::changed, this, &CaseMenuBar::updateTitle);
  followTheme();
}

// A theme changed while the program runs reaches the menu bar through the window's palette.
void CaseMenuBar::changeEvent(QEvent* event) {
  QMenuBar::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) followTheme();
}

// Only the background is the bar's own; its texts follow the window's, which are the theme's.
void CaseMenuBar::followTheme() {
  const QColor themed = QApplication::palette(this).color(QPalette::Window);
  if (palette().color(QPalette::Window) == themed) return;
  QPalette own;
  own.setColor(QPalette::Window, themed);
  setPalette(own);
}

loshu::ChartChoice CaseMenuBar::recordChoice(loshu::ChartChoice shown) {
  if (const std::optional<ClientCase>& open = document_.clientCase()) {
    const loshu::ChartChoice own = choiceOf(*open, now(), zone());
    // Where the window's chart agrees with the case's, the case says where it came from.
    if (!shown.bearing && shown.sitting == own.sitting) shown.bearing = own.bearing;
    if (!shown.built && shown.options.period == own.options.period) shown.built = own.built;
    if (!shown.moment && shown.year == own.year) shown.moment = own.moment;
    // 替卦 switched in the window is chosen by hand; else the case's own choice stands.
    const std::optional<bool> byHand = shown.options.replacement == own.options.replacement
                                           ? open->replacement
                                           : std::optional<bool>(shown.options.replacement);
    ClientCase changed = *open;
    applyChoice(changed, shown, zone(), byHand);
    document_.change(changed);
  }
  shown_ = shown;
  return shown;
}

void CaseMenuBar::setChartActionsEnabled(bool enabled) { export_.setEnabled(enabled); }

ClientCase CaseMenuBar::caseOrNew() const {
  if (document_.clientCase()) return *document_.clientCase();
  ClientCase fresh;
  if (shown_) applyChoice(fresh, *shown_, zone());
  return fresh;
}

void CaseMenuBar::newCase() {
  afterUnsavedChanges([this] {
    ClientCase fresh;
    if (shown_) applyChoice(fresh, *shown_, zone());
    document_.start(std::move(fresh));
    editCase();
  });
}

void CaseMenuBar::openCase(const QString& path) {
  // Read first: a file that holds no case puts nothing away, so there is nothing to ask.
  CaseReading reading = readCaseFile(path);
  if (!reading.clientCase) {
    if (!QFileInfo::exists(path)) recent_.remove(path);
    tell(QStringLiteral("無法開啟案例。"), reading.error);
    return;
  }
  afterUnsavedChanges([this, path, opened = std::move(*reading.clientCase)] {
    document_.start(opened, path);
    recent_.add(document_.path());
    showCase(false);
  });
}

QString CaseMenuBar::saveCaseAs(const QString& path) {
  QString failure;
  if (document_.clientCase()) {
    failure = document_.saveAs(path);
  } else {
    // The chart shown becomes a case only once its file is written.
    const ClientCase fresh = caseOrNew();
    if (const auto why = writeCaseFile(fresh, path)) {
      failure = why->message();
    } else {
      document_.start(fresh, path);
    }
  }
  if (!failure.isEmpty()) {
    tell(QStringLiteral("無法儲存案例。"), failure);
    return failure;
  }
  recent_.add(document_.path());
  return {};
}

QString CaseMenuBar::exportReport(const QString& path) {
  if (!shown_) return QStringLiteral("no year is selected");
  const ClientCase reported = caseOrNew();
  QString why;
  std::optional<WriteFailure> failure = writeSafely(path, [&](QIODevice& out) {
    why = writeClientReport(out, reported, *shown_, now());
    return why.isEmpty();
  });
  if (!failure) return {};
  // The writer's own reason, where it stopped, says more than the file's.
  if (!why.isEmpty()) failure->reason = why;
  tell(QStringLiteral("無法匯出報告。"), failure->message());
  return failure->message();
}

void CaseMenuBar::editCase() {
  if (!dialog_) {
    dialog_.emplace(window());
    connect(&*dialog_, &QDialog::accepted, this, [this] {
      if (!document_.clientCase()) document_.start(caseOrNew());
      const std::optional<ClientCase> before = document_.clientCase();
      document_.change(dialog_->clientCase());
      if (document_.clientCase() != before) showCase(true);
    });
  }
  dialog_->setCase(caseOrNew());
  dialog_->open();
}

bool CaseMenuBar::mayClose() {
  if (closing_ || !document_.isModified()) return true;
  afterUnsavedChanges([this] {
    closing_ = true;
    window()->close();
    closing_ = false;
  });
  return false;
}

QString CaseMenuBar::caseFileIn(const QMimeData& data) {
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile() &&
        QFileInfo(url.toLocalFile()).suffix().compare(kSuffix, Qt::CaseInsensitive) == 0) {
      return url.toLocalFile();
    }
  }
  return {};
}

void CaseMenuBar::afterUnsavedChanges(std::function<void()> then) {
  if (!document_.isModified()) {
    then();
    return;
  }
  afterQuestion_ = std::move(then);
  if (!question_) {
    question_.emplace(QMessageBox::Question, QStringLiteral("挨星"), QString(),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window());
    question_->setObjectName(QStringLiteral("unsavedQuestion"));
    question_->setDefaultButton(QMessageBox::Save);
    question_->setInformativeText(QStringLiteral("不儲存的話，這些變更就會失去。"));
    // Once the box is closed, so that a save dialog does not open over it.
    connect(&*question_, &QDialog::finished, this,
            [this] { answered(question_->clickedButton()); });
  }
  question_->setText(QStringLiteral("要儲存「%1」的變更嗎？").arg(document_.name()));
  question_->open();
}

void CaseMenuBar::answered(QAbstractButton* button) {
  const std::function<void()> then = std::exchange(afterQuestion_, {});
  if (!then) return;
  switch (question_->standardButton(button)) {
    case QMessageBox::Save:
      if (save()) then();
      break;
    case QMessageBox::Discard:
      then();
      break;
    default:  // Cancel, Escape or the box closed: everything stays
      break;
  }
}

bool CaseMenuBar::save() {
  if (document_.path().isEmpty()) return askAndSaveAs();
  return saveCaseAs(document_.path()).isEmpty();
}

bool CaseMenuBar::askAndSaveAs() {
  const QString suggested =
      QDir(startFolder()).filePath(document_.name() + QStringLiteral(".flystar"));
  QString path =
      QFileDialog::getSaveFileName(window(), QStringLiteral("另存新檔"), suggested, kCaseFilter);
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".flystar");
  return saveCaseAs(path).isEmpty();
}

void CaseMenuBar::askAndOpen() {
  const QString path = QFileDialog::getOpenFileName(window(), QStringLiteral("開啟案例"),
                                                    startFolder(), kCaseFilter);
  if (!path.isEmpty()) openCase(path);
}

void CaseMenuBar::askAndExport() {
  const QString suggested = QDir(startFolder()).filePath(document_.name() + QStringLiteral(".pdf"));
  QString path = QFileDialog::getSaveFileName(window(), QStringLiteral("匯出報告"), suggested,
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  exportReport(path);
}

void CaseMenuBar::showCase(bool keepYear) {
  const std::optional<ClientCase>& open = document_.clientCase();
  if (!open) return;
  loshu::ChartChoice choice = choiceOf(*open, now(), zone());
  if (keepYear && shown_ && shown_->year != choice.year) {
    choice.year = shown_->year;
    choice.moment.reset();
  }
  emit choiceToShow(choice);
}

void CaseMenuBar::tell(const QString& what, const QString& why) {
  if (!message_) {
    message_.emplace(QMessageBox::Warning, QStringLiteral("挨星"), QString(), QMessageBox::Ok,
                     window());
    message_->setObjectName(QStringLiteral("caseMessage"));
  }
  message_->setText(what);
  message_->setInformativeText(why);
  message_->open();
}

void CaseMenuBar::updateTitle() {
  window()->setWindowTitle(document_.title());
  window()->setWindowModified(document_.isModified());
}

QString CaseMenuBar::startFolder() const {
  if (!document_.path().isEmpty()) return QFileInfo(document_.path()).absolutePath();
  const QStringList recent = recent_.paths();
  if (!recent.isEmpty()) return QFileInfo(recent.front()).absolutePath();
  return QDir::homePath();
}
