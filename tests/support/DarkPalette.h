#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// A dark desktop theme for as long as it lives: light text on dark windows and buttons, as a
// dark theme gives the application. The palette before it comes back afterwards.
class DarkPalette {
 public:
  static inline const QColor kWindow{0x35, 0x35, 0x35};
  static inline const QColor kButton{0x40, 0x40, 0x48};
  static inline const QColor kText{0xf0, 0xf0, 0xf0};

  DarkPalette() : before_(QApplication::palette()) {
    QPalette dark = before_;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
      dark.setColor(role, kWindow);
    }
    dark.setColor(QPalette::Button, kButton);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      dark.setColor(role, kText);
    }
    QApplication::setPalette(dark);
  }
  ~DarkPalette() { QApplication::setPalette(before_); }
  DarkPalette(const DarkPalette&) = delete;
  DarkPalette& operator=(const DarkPalette&) = delete;

 private:
  QPalette before_;
};
