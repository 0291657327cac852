#pragma once

#include <QProxyStyle>

// The application's style, but for drop-down lists that open as a scrolling list of their
// visible rows rather than as a menu over the current item, which some styles (Fusion among
// them) stretch to show every item, whatever the screen.
class ListPopupStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};
