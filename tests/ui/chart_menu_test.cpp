#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "ChartImage.h"
#include "ChartText.h"
#include "ElidedLabel.h"
#include "Pdf.h"
#include "ShownWindow.h"
#include "Translations.h"
#include "mainform.h"

namespace {

// The window on ROC 113, sitting 丙, shown and painted once.
class ChartMenuTest : public testing::Test, protected ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(QDate(2024, 6, 1)));
    menu = form->findChild<QMenu*>(QStringLiteral("chartMenu"));
    ASSERT_NE(menu, nullptr);
  }

  void Trigger(const char* action) {
    QAction* found = form->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
    Settle();
  }

  void Sit(const char* mountain) { cm->setCurrentIndex(cm->findText(QString::fromUtf8(mountain))); }

  QMenu* menu = nullptr;
};

TEST_F(ChartMenuTest, OpensByRightClickMenuKeyAndShiftF10) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                          p2->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(p2, &click);
  EXPECT_TRUE(menu->isVisible()) << "right click on the chart";
  menu->hide();

  // The menu key, with the focus on a list.
  cb->setFocus();
  QTest::keyClick(cb, Qt::Key_Menu);
  Settle();
  EXPECT_TRUE(menu->isVisible()) << "menu key";
  menu->hide();

  QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
  Settle();
  EXPECT_TRUE(menu->isVisible()) << "Shift+F10";
  menu->hide();

  QStringList words;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) words << action->text();
  }
  EXPECT_EQ(words,
            (QStringList{QStringLiteral("複製"), QStringLiteral("另存新檔…"),
                         QStringLiteral("列印…"), QStringLiteral("元運"), QStringLiteral("替卦"),
                         QStringLiteral("標示本月"), QStringLiteral("標示流年煞")}));
  EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("copy"))->shortcut(),
            QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("print"))->shortcut(),
            QKeySequence(QKeySequence::Print));
}

// Save As's key (the platform's, else Ctrl+Shift+S, as a plain X session and the offscreen
// platform have none) is the case's, 檔案 ▸ 另存新檔…, as in any document program: the picture
// is saved from the chart's menu, with no key. No key stands for two commands of the window,
// which would then run neither.
TEST_F(ChartMenuTest, SaveAsKeyIsTheCasesAndNoKeyActsTwice) {
  const QAction* picture = form->findChild<QAction*>(QStringLiteral("saveAs"));
  const QAction* saveCase = form->findChild<QAction*>(QStringLiteral("saveCaseAs"));
  ASSERT_TRUE(picture && saveCase);
  const QList<QKeySequence> platform = QKeySequence::keyBindings(QKeySequence::SaveAs);
  const QKeySequence expected =
      platform.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+Shift+S")) : platform.front();
  EXPECT_EQ(saveCase->shortcut(), expected);
  EXPECT_TRUE(picture->shortcut().isEmpty());
  EXPECT_TRUE(form->actions().contains(const_cast<QAction*>(saveCase))) << "works without the menu";

  QStringList keys;
  for (const QAction* action : form->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
  }
  ASSERT_FALSE(keys.isEmpty());
  const QStringList all = keys;
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), all.size()) << all.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ChartMenuTest, CopyPutsThePictureAndTheChartAsTextOnTheClipboard) {
  QApplication::clipboard()->clear();
  Trigger("copy");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), p2->picture().image().size());
  EXPECT_TRUE(data->text().contains(QStringLiteral("坐丙向壬"))) << data->text().toStdString();
  EXPECT_TRUE(data->text().contains(QStringLiteral("九運")));
}

struct SaveCase {
  const char* format;
  QByteArray start;     // the file's first bytes
  const char* content;  // a text the file must hold, or nullptr
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.format; }

class ChartMenuSave : public ChartMenuTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(ChartMenuSave, WritesTheChartInTheChosenFormat) {
  QTemporaryDir dir;
  const QString path =
      dir.filePath(QStringLiteral("chart.") + QString::fromLatin1(GetParam().format));
  ASSERT_EQ(form->saveChart(path, QString::fromLatin1(GetParam().format)), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith(GetParam().start));
  if (GetParam().content) {
    EXPECT_TRUE(bytes.contains(GetParam().content));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            QStringList{QStringLiteral("chart.") + GetParam().format})
      << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Formats, ChartMenuSave,
                         testing::Values(SaveCase{"png", QByteArray("\x89PNG"), nullptr},
                                         SaveCase{"svg", QByteArray("<?xml"), "坎"},
                                         SaveCase{"pdf", QByteArray("%PDF"), nullptr}),
                         [](const auto& info) { return std::string(info.param.format); });

// At any scale factor: the screen's device pixels, 944 x 942 at scale 2.
TEST_F(ChartMenuTest, ASavedPngIsThePictureTheWindowShows) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.png"));
  ASSERT_EQ(form->saveChart(path, QStringLiteral("png")), QString());
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32),
            p2->picture().image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ChartMenuTest, AFailedSaveLeavesTheFileAsItWas) {
  const Translations english(Language::English);  // the reasons checked are the English ones
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.png"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  EXPECT_EQ(form->saveChart(path, QStringLiteral("gif")), QStringLiteral("'gif' is not a format"));
  EXPECT_FALSE(
      form->saveChart(dir.filePath(QStringLiteral("missing/chart.png")), QStringLiteral("png"))
          .isEmpty())
      << "says why";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chart.png")});
}

TEST_F(ChartMenuTest, PrintsOnePageWithTheChartAsText) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  form->printChart(printer);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
  if (!HavePoppler()) GTEST_SKIP() << "no pdftotext to read the page back";
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 1) << "one page";
  for (const QString& name : {QStringLiteral("坎"), QStringLiteral("離"), QStringLiteral("九")}) {
    EXPECT_TRUE(pages.front().contains(name)) << name.toStdString();
  }
}

// Period 8, sitting 子: the ordinary chart has both stars 8 at the facing palace, the true
// robbery, and 巽 (its 7 flies backward by 酉 and puts 8 back) a usable gate, in 八運 only, which
// the reading says in ROC 113, of 九運; its replacement chart flies from 6 and 2 and reads
// 向星合十, with the same gates.
TEST_F(ChartMenuTest, APeriodAndTheReplacementChartFromTheMenuRedrawAtOnce) {
  Sit("子");
  EXPECT_EQ(reading->fullText(), QStringLiteral("九運 雙星到坐 山星反吟"));
  Trigger("period8");
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Period, 8);
  EXPECT_EQ(form->chart()->Palaces[1].Year, 113) << "the year's own stars stay";
  EXPECT_EQ(reading->fullText(), QStringLiteral("八運 雙星到向 真打劫 正城門巽（八運）"));
  Trigger("replacement");
  EXPECT_TRUE(form->chart()->Replacement);
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::MountainStar), "2 3 4 5 6 7 8 9 1");
  EXPECT_EQ(ByPalace(*form->chart(), &TPalace::FacingStar), "6 5 4 3 2 1 9 8 7");
  EXPECT_EQ(reading->fullText(), QStringLiteral("八運 替卦 向星合十 正城門巽（八運）"));
  Trigger("period0");
  EXPECT_EQ(form->chart()->Period, 9) << "following the year again";
}

// ROC 100 (period 8), sitting 艮, the replacement chart: the reading names three patterns and
// two gates, among the longest a chart has, and at the designed size it is read whole.
// The 元運 submenu ticks the one period in use: 隨年份 at first, then the one chosen.
TEST_F(ChartMenuTest, ThePeriodSubmenuTicksTheChosenPeriodOnly) {
  const auto ticked = [&] {
    QStringList names;
    for (const QAction* action : form->findChild<QMenu*>(QStringLiteral("periodMenu"))->actions()) {
      if (action->isChecked()) names << action->text();
    }
    return names;
  };
  EXPECT_EQ(ticked(), QStringList{QStringLiteral("隨年份")});
  Trigger("period8");
  EXPECT_EQ(ticked(), QStringList{QStringLiteral("八運")});
  Trigger("period3");
  EXPECT_EQ(ticked(), QStringList{QStringLiteral("三運")});
  ASSERT_NE(form->chart(), nullptr);
  EXPECT_EQ(form->chart()->Period, 3);
  Trigger("period0");
  EXPECT_EQ(ticked(), QStringList{QStringLiteral("隨年份")});
}

TEST_F(ChartMenuTest, AtTheDesignedSizeAReadingOfThreePatternsIsShownWhole) {
  cb->setCurrentIndex(cb->findText(QStringLiteral("100")));
  Sit("艮");
  Trigger("replacement");
  ASSERT_EQ(form->size(), QSize(474, 558));
  EXPECT_EQ(p2->size(), QSize(472, 471));
  const QString full = reading->fullText();
  EXPECT_TRUE(full.startsWith(QStringLiteral("八運 替卦同下卦 上山下水 "))) << full.toStdString();
  // Facing 坤 in period 8, both gates bring the 8 back: 兌's 1 and 離's 3 fly backward (by 子
  // and by 卯) onto them.
  EXPECT_TRUE(full.endsWith(QStringLiteral(" 正城門兌 副城門離"))) << full.toStdString();
  EXPECT_EQ(full.count(QLatin1Char(' ')), 6) << "the period, 替卦, three patterns and two gates";
  EXPECT_EQ(reading->text(), full);
  EXPECT_TRUE(reading->toolTip().isEmpty());
  EXPECT_TRUE(reading->isVisible());
  EXPECT_GE(reading->contentsRect().width(), reading->fontMetrics().horizontalAdvance(full));
  EXPECT_TRUE(
      form->rect().contains(QRect(reading->mapTo(form.get(), QPoint(0, 0)), reading->size())));
}

// Too narrow, the reading is cut at its end, so that the period in use stays in view, and the
// whole of it is in its tooltip.
TEST(ElidedLabelTest, CutsAtTheEndKeepingThePeriodAndPutsTheWholeInItsTooltip) {
  ElidedLabel label(nullptr);
  const QString full = QStringLiteral("八運 替卦同下卦 上山下水 山星合十 向星合十");
  label.setFullText(full);
  label.show();
  label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("八運 替卦同下")), 20);
  EXPECT_TRUE(label.text().startsWith(QStringLiteral("八運"))) << label.text().toStdString();
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
  EXPECT_LT(label.text().size(), full.size());
  EXPECT_EQ(label.toolTip(), full);
  label.resize(label.fontMetrics().horizontalAdvance(full) + 10, 20);
  EXPECT_EQ(label.text(), full);
  EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST_F(ChartMenuTest, TheChartIsDescribedInWordsForScreenReaders) {
  const QString words = p2->accessibleDescription();
  for (const QString& palace :
       {QStringLiteral("坎宮"), QStringLiteral("中宮"), QStringLiteral("離宮")}) {
    EXPECT_TRUE(words.contains(palace)) << palace.toStdString();
  }
}

TEST(ChartMenuNoYear, WithNoYearTheReadingAsksForOneAndNothingCanBeCopied) {
  ShownWindow window;
  ASSERT_TRUE(window.Open(QDate(2101, 1, 1)));
  TForm1& form = *window.form;
  const ElidedLabel* reading = window.reading;
  EXPECT_EQ(reading->fullText(), QStringLiteral("請選擇年份"));
  for (const char* name : {"copy", "saveAs", "print"}) {
    EXPECT_FALSE(form.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
  }
}

// A choice changes the chart at once, without a paint: with the window hidden, copy and save
// both act on the year just chosen.
TEST_F(ChartMenuTest, CopyAndSaveUseTheChoiceEvenBeforeAPaint) {
  form->hide();
  cb->setCurrentIndex(cb->findText(QStringLiteral("100")));
  ASSERT_NE(form->chosenChart(), nullptr);
  EXPECT_EQ(form->chosenChart()->Palaces[5].Year, 100);
  EXPECT_EQ(reading->fullText().left(2), QStringLiteral("八運"));  // ROC 100 = 2011, period 8
  EXPECT_TRUE(p2->accessibleDescription().startsWith(QStringLiteral("民國100年 坐丙向壬 八運")));
  form->copyChart();
  EXPECT_TRUE(
      QGuiApplication::clipboard()->text().startsWith(QStringLiteral("民國100年 坐丙向壬 八運\n")));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.svg"));
  ASSERT_EQ(form->saveChart(path, QStringLiteral("svg")), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("<title>民國100年 坐丙向壬 八運</title>"));
}

}  // namespace
