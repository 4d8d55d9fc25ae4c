/*
 * Sizes the display ad panel when its mediator registers, then shows or hides it as the signal
 * says.
 */
#include "features/ads-analytics/display-ad/InGameDisplayAdView.h"

#include "contracts/ads/AdSignals.h"
#include "platform/scene/Context.h"

#include <cmath>

namespace Quorvex {
namespace {

constexpr float SHARE_OF_SCREEN = 0.0155f;
constexpr float ASPECT = 3;
constexpr float canvasScalarRefereceResolutionH = 2048;

struct InGameDisplayAdMediator : Mediator<InGameDisplayAdView> {
    Inject<ShowInGameDisplayAdSignal> showInGameDisplayAdSignal;

    void OnRegister() override {
        view.Init();
        Listen(showInGameDisplayAdSignal, [this](bool show) { view.SetActive(show); });
    }
};

} // namespace

Vec2 InGameDisplayAdView::SizeFor(Vec2 screen) {
    // The area 3h² must equal the share of the screen, which gives h. A 1080 by 1920 screen gives
    // about 103.5.
    const float heightOnScreen = std::sqrt(screen.x * screen.y * SHARE_OF_SCREEN / ASPECT);
    // Converts to a canvas 2048 high: 103.5 becomes 110.4, rounded up to 111 so the share is still
    // met. The width is then 333.
    const float minValidHeightForDisplayAd = std::ceil(heightOnScreen * canvasScalarRefereceResolutionH / screen.y);
    return {ASPECT * minValidHeightForDisplayAd, minValidHeightForDisplayAd};
}

void BindInGameDisplayAd(Context& context) {
    // Hidden until an ad is first to show.
    context.AddViewOnDemand<InGameDisplayAdView, InGameDisplayAdMediator>(
        Layer::Bars, {&Context::WakeOn<ShowInGameDisplayAdSignal>});
}

} // namespace Quorvex
