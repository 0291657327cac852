// 案例資料 on its own: a bearing shown to the places it was given, a date field that takes
// typing at the first click, and notes of a million characters on one line that open whole and
// go on taking typing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "CaseDialog.h"

namespace {

class CaseDialogTest : public testing::Test {
 protected:
  void Show(const ClientCase& clientCase) {
    dialog = std::make_unique<CaseDialog>(nullptr);
    dialog->setCase(clientCase);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  template <typename Field>
  Field* Find(const char* name) const {
    return dialog->findChild<Field*>(QString::fromLatin1(name));
  }

  std::unique_ptr<CaseDialog> dialog;
};

ClientCase Facing(double degrees) {
  ClientCase clientCase;
  clientCase.orientation = FacingBearing{degrees};
  return clientCase;
}

struct ShownBearing {
  double degrees;
  const char* text;
};

// 202.46° lies in 癸 (195° to 202.5°); shown as 202.5° it would read as 丑's first degree.
TEST_F(CaseDialogTest, ShowsABearingToThePlacesItWasGivenAndAtLeastTwo) {
  const ShownBearing bearings[] = {
      {202.46, "202.46°"}, {202.5, "202.50°"}, {187, "187.00°"},          {7.125, "7.125°"},
      {359.99, "359.99°"}, {0.001, "0.001°"},  {12.345678, "12.345678°"},
  };
  for (const ShownBearing& bearing : bearings) {
    SCOPED_TRACE(bearing.text);
    Show(Facing(bearing.degrees));
    auto* field = Find<QDoubleSpinBox>("bearing");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString::fromUtf8(bearing.text));
    EXPECT_DOUBLE_EQ(field->value(), bearing.degrees);
  }
}

// The date field offers what a case file holds, the calendar's years 1900 to 2100 whole.
TEST_F(CaseDialogTest, TheDateFieldOffersTheYearsACaseHolds) {
  Show(ClientCase{});
  auto* built = Find<QDateEdit>("built");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->minimumDate(), QDate(1900, 1, 1));
  EXPECT_EQ(built->maximumDate(), QDate(2100, 12, 31));
}

// A click into the year of a date and typing replace the year: the section under the click is
// chosen at once, as a double click would.
TEST_F(CaseDialogTest, TheDateFieldTakesTypingAtTheFirstClick) {
  ClientCase clientCase;
  clientCase.built = QDate(2005, 6, 1);
  Show(clientCase);
  auto* built = Find<QDateEdit>("built");
  ASSERT_NE(built, nullptr);
  ASSERT_TRUE(built->isEnabled());
  auto* editor = built->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  struct Click {
    int position;  // in the text "2005-06-01": the click lands on the character before it
    QString typed;
    QDate date;
  };
  const Click clicks[] = {
      {2, QStringLiteral("1987"), QDate(1987, 6, 1)},  // in the year, on its first 0
      {7, QStringLiteral("11"), QDate(1987, 11, 1)},   // in the month, on its 6
      {9, QStringLiteral("23"), QDate(1987, 11, 23)},  // in the day, on its 0
  };
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.typed.toStdString());
    // Focus somewhere else first, so that each click is the first into the field.
    Find<QLineEdit>("client")->setFocus();
    QCoreApplication::processEvents();
    // The middle of the character before the position (the line edit's text starts a couple
    // of pixels in): either way the click falls inside the section.
    const QFontMetrics metrics = editor->fontMetrics();
    const QString text = editor->text();
    const int x = editor->contentsRect().left() + editor->textMargins().left() + 2 +
                  metrics.horizontalAdvance(text.left(click.position - 1)) +
                  metrics.horizontalAdvance(text.at(click.position - 1)) / 2;
    const QPoint at(x, editor->height() / 2);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyClicks(editor, click.typed);
    EXPECT_EQ(built->date(), click.date) << built->text().toStdString();
  }
}

// Notes of one line as long as a case holds open whole; a key typed past it is taken back and
// the limit named, and once a character is deleted typing goes on.
TEST_F(CaseDialogTest, NotesOfOneLongLineOpenWholeAndTypingStopsAtTheLimit) {
  ClientCase clientCase;
  clientCase.notes = QString(50000, QChar(0x5b57));  // 字
  Show(clientCase);
  auto* notes = Find<QPlainTextEdit>("notes");
  auto* limit = Find<QLabel>("notesLimit");
  ASSERT_TRUE(notes && limit);
  EXPECT_EQ(notes->toPlainText(), clientCase.notes);
  EXPECT_TRUE(limit->isVisible());
  EXPECT_TRUE(limit->text().contains(QStringLiteral("50000"))) << limit->text().toStdString();

  notes->setFocus();
  notes->moveCursor(QTextCursor::End);
  QTest::keyClicks(notes, QStringLiteral("abc"));
  EXPECT_EQ(notes->toPlainText(), clientCase.notes);
  EXPECT_EQ(dialog->clientCase().notes, clientCase.notes);

  QTest::keyClick(notes, Qt::Key_Backspace);
  QTest::keyClicks(notes, QStringLiteral("xy"));
  EXPECT_EQ(notes->toPlainText(), clientCase.notes.left(49999) + QLatin1Char('x'));
  notes->moveCursor(QTextCursor::End);
  QTest::keyClick(notes, Qt::Key_Backspace);
  QTest::keyClick(notes, Qt::Key_Backspace);
  EXPECT_FALSE(limit->isVisible());
  QTest::keyClicks(notes, QStringLiteral("zw"));
  EXPECT_EQ(notes->toPlainText(), clientCase.notes.left(49998) + QStringLiteral("zw"));
  EXPECT_TRUE(limit->isVisible());
}

// The occupants, a row each: shown and given back as they were, a birth's time kept while its
// date is left alone and dropped when the date is changed; rows are added and removed.
TEST_F(CaseDialogTest, EditsTheOccupantsARowEach) {
  ClientCase clientCase;
  clientCase.occupants = {
      {QStringLiteral("林美華"), QStringLiteral("1980-05-01"), loshu::Sex::Female},
      {QStringLiteral("王大明"), QStringLiteral("1980-02-04T23:30"), loshu::Sex::Male}};
  Show(clientCase);
  auto* table = Find<QTableWidget>("occupants");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("林美華"));
  EXPECT_EQ(dialog->clientCase().occupants, clientCase.occupants);

  auto* secondBirth = qobject_cast<QDateEdit*>(table->cellWidget(1, 1));
  ASSERT_NE(secondBirth, nullptr);
  secondBirth->setDate(QDate(1981, 3, 2));
  Find<QPushButton>("addOccupant")->click();
  ASSERT_EQ(table->rowCount(), 3);
  table->item(2, 0)->setText(QStringLiteral("王小華"));
  auto* sex = qobject_cast<QComboBox*>(table->cellWidget(2, 2));
  ASSERT_NE(sex, nullptr);
  sex->setCurrentIndex(sex->findText(QStringLiteral("女")));
  table->setCurrentCell(0, 0);
  Find<QPushButton>("removeOccupant")->click();

  const std::vector<CaseOccupant> expected{
      {QStringLiteral("王大明"), QStringLiteral("1981-03-02"), loshu::Sex::Male},
      {QStringLiteral("王小華"), QStringLiteral("1980-01-01"), loshu::Sex::Female}};
  EXPECT_EQ(dialog->clientCase().occupants, expected);
}

}  // namespace
