#include "DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace {

// An icon that asks the style for its pictures the first time any of them is needed, and
// answers from them after that.
class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(style), which_(which), widget_(widget) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  // Qt takes ownership of the copy.
  QIconEngine* clone() const override {
    return std::make_unique<DeferredIconEngine>(*this).release();
  }

 private:
  const QIcon& icon() {
    if (!icon_) icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
    return *icon_;
  }

  QPointer<const QStyle> style_;  // the wrapped style, which may be replaced before a paint
  QStyle::StandardPixmap which_;
  QPointer<const QWidget> widget_;  // whose layout direction picks the arrow's way
  std::optional<QIcon> icon_;
};

}  // namespace

void DeferredIconStyle::install() {
  QApplication::setStyle(std::make_unique<DeferredIconStyle>(QApplication::style()).release());
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(which, option, widget);
  return QIcon(std::make_unique<DeferredIconEngine>(baseStyle(), which, widget).release());
}
