#include "platform/device/LogoStamp.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace Quorvex {
namespace {

constexpr double TOP_MARGIN_IN_LOGO_HEIGHTS = 0.218;
constexpr int SMALLEST_CAPTURE_IN_LOGO_WIDTHS = 7;

} // namespace

Picture StampLogo(const Picture& capture, const Picture& logo) {
    if (!capture || !logo) return capture;

    QImage pixels = capture.Render();
    pixels.setDevicePixelRatio(1);
    QImage stamp = logo.Render();
    if (const int widest = pixels.width() / SMALLEST_CAPTURE_IN_LOGO_WIDTHS; stamp.width() > widest)
        stamp = stamp.scaledToWidth(widest, Qt::SmoothTransformation);

    // The logo takes a band at the top, and the screen shrinks below it, so that the logo covers none of it.
    const int margin = static_cast<int>(std::ceil(TOP_MARGIN_IN_LOGO_HEIGHTS * stamp.height()));
    const int band = 2 * margin + stamp.height();
    const QImage screen =
        pixels.scaled(pixels.width(), pixels.height() - band, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int left = (pixels.width() - screen.width()) / 2;
    QImage stamped(pixels.size(), pixels.format());
    stamped.fill(pixels.pixelColor(0, 0));
    QPainter painter(&stamped);
    painter.drawImage(left, band, screen);
    painter.drawImage(left, margin, stamp);
    painter.end();
    return Picture::FromImage(stamped);
}

} // namespace Quorvex
