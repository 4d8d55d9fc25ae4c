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

    QPainter(&pixels).drawImage(0, static_cast<int>(std::ceil(TOP_MARGIN_IN_LOGO_HEIGHTS * stamp.height())), stamp);
    return Picture::FromImage(pixels);
}

} // namespace Quorvex
