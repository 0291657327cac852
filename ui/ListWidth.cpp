/*
 * Sizes a combo box from its items. The style turns the widest item's text into the box's full
 * width, which may move its left edge outward, and the popup view gets a minimum width from its
 * first column plus frame and scroll bar.
 */
#include "ListWidth.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {

// The widest item's text, in the list's font.
int widestItem(const QComboBox& list) {
  const QFontMetrics metrics(list.font());
  int widest = 0;
  for (int i = 0; i < list.count(); ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(list.itemText(i)));
  }
  return widest;
}

}  // namespace

void fitListToItems(QComboBox& list, const QRect& designed, int leftmost) {
  list.ensurePolished();  // its font and style as shown
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  option.frame = list.hasFrame();
  // The style adds the frame, arrow and margins to the text's width at the designed height.
  const int needed = list.style()
                         ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                            QSize(widestItem(list), designed.height()), &list)
                         .width();
  QRect place = designed;
  // The right edge stays put and only the left moves, never past leftmost: designed 100 to 199
  // with 140 needed puts the left at 200 - 140 = 60, or at leftmost if that is greater.
  if (needed > designed.width()) place.setLeft(std::max(leftmost, designed.right() + 1 - needed));
  list.setGeometry(place);

  QAbstractItemView& view = *list.view();
  const int frame = 2 * view.frameWidth();
  const int scrollBar = view.verticalScrollBar()->sizeHint().width();
  // Frames on both sides and the scroll bar's width are added, so a shown bar does not cover the
  // widest row.
  view.setMinimumWidth(view.sizeHintForColumn(0) + frame + scrollBar);
}
