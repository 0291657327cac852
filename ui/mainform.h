#pragma once

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <optional>

#include "BearingField.h"
#include "BuiltDateDialog.h"
#include "CaseMenuBar.h"
#include "ChartActions.h"
#include "ChartChoice.h"
#include "ChartImage.h"
#include "ChartMenu.h"
#include "Clock.h"
#include "DeskMenu.h"
#include "ElidedLabel.h"
#include "LanguageMenu.h"
#include "ListPopupStyle.h"
#include "LoPan.h"
#include "Translations.h"
#include "ViewMenu.h"
#include "WindowModel.h"
#include "WindowViews.h"

// The program's one window: a year list, a sitting-mountain list and a field for the facing
// bearing above the chart, and the reading under it. Its state is its model's (WindowModel):
// the lists, the field and the menus hand their edits to the model and show what it holds
// whenever it changes. Every paint of the chart redraws it from scratch (b1Click).
class QScreen;

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // now: the moment the window's clock starts at, whose flying year (turning at 立春) is
  // preselected and whose solar month the reading names; zone: the user's time zone.
  explicit TForm1(QDateTime now = QDateTime::currentDateTime(),
                  QTimeZone zone = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);
  ~TForm1() override;

  // The redraw: clears the picture to white and draws the model's chart, fitted to the
  // picture. With no year selected it reports that once and keeps the chart it had.
  void b1Click();

  WindowModel& model() noexcept { return model_; }
  const WindowModel& model() const noexcept { return model_; }
  // The chart of the latest redraw that drew one, as it was laid out; null before the first.
  const TLoPan* chart() const noexcept { return LoPan ? &*LoPan : nullptr; }
  // The model's chart, cast; null while no year is selected.
  const TLoPan* chosenChart() const noexcept { return model_.chart(); }
  // That choice, with where it came from (a bearing, the moment, a building's date).
  const std::optional<loshu::ChartChoice>& choice() const noexcept { return model_.choice(); }

  // As if typed into the 向度 field and entered (nullopt empties it).
  void chooseFacingBearing(std::optional<double> degrees);
  // As from the 依日期… dialog: see WindowModel::chooseBuilt.
  bool chooseBuilt(QDate date) { return model_.chooseBuilt(date); }

  ChartActions& chartActions() noexcept { return actions_; }
  void copyChart() { actions_.copyChart(); }
  QString saveChart(const QString& path, const QString& format) {
    return actions_.saveChart(path, format);
  }
  QString printChart(QPrinter& printer) { return actions_.printChart(printer); }

  // The tooltip of the chart at a point of its image: the palace there with the timeliness of
  // its two stars, its labels and whether it is a city gate ("巽宮：山星6死，向星3死；山星反吟；
  // 正城門（巽山）不可用。"); empty outside the chart or with no chart chosen.
  QString palaceToolTip(QPoint pos) const;
  // What the reading's tooltip adds at the moment `now`: when the chart's year is the flying
  // year of now, the stars of the day and the hour in `zone` ("今日 癸亥 日星1 陰遁；巳時 丁巳
  // 時星7 陰遁"); else empty.
  QString readingNote(const QDateTime& now, const QTimeZone& zone) const;

  // The menu bar and the case it works on (opening one: caseMenus().openCase(path)).
  CaseMenuBar& caseMenus() noexcept { return caseMenus_; }
  ViewMenu& viewMenu() noexcept { return viewMenu_; }
  // The chart or the case's floor plan in the window's middle.
  WindowViews& views() noexcept { return views_; }
  DeskMenu& deskMenu() noexcept { return deskMenu_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A language chosen in 檢視 ▸ 語言: every text of the window in it at once.
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A case with unsaved changes is asked about before the window closes; a case file dropped
  // on the window opens, and a PNG or JPEG dropped on it becomes the case's floor plan.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static bool dress(QWidget& window);
  void layOut();
  void retranslate();
  void nameYears();  // and the mountains
  void fitLabels();
  void fitToScreens();
  void connectEdits();
  void FormCreate();
  // Shows the model: the lists, the field and the menus as it holds them, the reading, and a
  // repaint of the chart.
  void showModel();
  void askBuiltDate();
  void fitMaximumToScreens();
  void watchScreen(QScreen* screen);
  void reportBadYear(const QString& yearText);
  void openChartMenu(QPoint globalPos);
  QSize pictureSize() const;
  int readingLineHeight(int lines) const;
  QSize designedSize(int lines) const;
  void fitReadingLine(int lines);

  // The language the window speaks, installed before any of its texts is made.
  Translations translations_{windowLanguage()};
  Clock clock_;
  WindowModel model_{clock_};
  ListPopupStyle listPopupStyle_;  // the lists' style, so it goes before them
  // The window's font and white ground, given before any control is made, so that each control
  // is made in them rather than told of a change, which has it lay out its text again.
  bool dressed_ = dress(*this);
  QFrame Panel1;
  QLabel Label1;
  QComboBox cb;  // ROC years 60 to 189
  QLabel Label2;
  QComboBox cm;  // the 24 mountains
  QLabel bearingLabel_;
  BearingField bearing_;  // the facing in degrees, empty unless the building has a bearing
  // A line under the chart, like a status bar, that has room for the whole reading at the
  // designed size: the period in use and the chart's patterns, and the year's AD and 干支.
  QFrame readingLine_;
  ElidedLabel Label3;
  QLabel era_;
  QLabel month_;  // the current solar month and its dates, on the current flying year's chart
  QLabel Panel2;
  ChartImage p2;
  // The top panel, the chart's panel and the reading's line, and the image filling the chart's
  // panel inside its bevel.
  QVBoxLayout column_{this};
  QVBoxLayout inside_{&Panel2};
  QHBoxLayout readingRow_{&readingLine_};
  ChartMenu chartMenu_{this};
  CaseMenuBar caseMenus_{this, model_, chartMenu_.printAction()};
  WindowViews views_{model_, column_, Panel2, *this};
  ViewMenu viewMenu_{model_, views_, this};         // in the menu bar, after the case's menus
  DeskMenu deskMenu_{model_, this};                 // and after it
  LanguageMenu languageMenu_{translations_, this};  // in the view menu
  ChartActions actions_{model_, p2, this};
  QShortcut menuKey_{QKeySequence(Qt::Key_Menu), this};
  QShortcut shiftF10_{QKeySequence(Qt::SHIFT | Qt::Key_F10), this};
  std::optional<TLoPan> LoPan;  // the chart of the latest redraw, as laid out on p2's picture
  // Like the other children a member of the window, made the first time it is needed.
  std::optional<QMessageBox> yearReport_;
  std::optional<BuiltDateDialog> builtDialog_;
  bool yearReported_ = false;  // until a year is picked, the missing year is reported once
};
