#pragma once

#include <QProxyStyle>

// The application's style, but for the overflow button of menu bars and tool bars ("»"), whose
// icon is read only when the button is first drawn. Every menu bar makes that button as it is
// made, and reading its icon has Qt load each of its image format plugins: a start that pays
// about 6 % of its CPU time and 0.7 MB for a button shown only when the menus overflow.
class DeferredIconStyle final : public QProxyStyle {
 public:
  // Wraps `base` (the style Qt chose, or the one asked for with -style), which it takes over.
  explicit DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

  // Makes the application's style a DeferredIconStyle over the one it has; before any widget
  // is made, since a widget reads its icons as it is made.
  static void install();

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
