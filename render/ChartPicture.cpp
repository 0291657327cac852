/*
 * Keeps one off-screen RGB32 image, white, sized in device pixels, with its density and 96-dpi
 * resolution set.
 */
#include "ChartPicture.h"

#include "ChartFont.h"

void ChartPicture::fit(QSize size, qreal devicePixelRatio) {
  const QSize pixels = size * devicePixelRatio;
  // An unchanged size and density keep the existing image and what is already painted on it.
  if (!image_.isNull() && image_.size() == pixels &&
      image_.devicePixelRatio() == devicePixelRatio) {
    return;
  }
  if (size.isEmpty()) {
    image_ = QImage();
    return;
  }
  image_ = QImage(pixels, QImage::Format_RGB32);
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.setDotsPerMeterX(kDotsPerMeterAtChartDpi);
  image_.setDotsPerMeterY(kDotsPerMeterAtChartDpi);
  image_.fill(Qt::white);
}
