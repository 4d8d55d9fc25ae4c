#include "features/ads-analytics/house-ads/HouseAds.h"

#include "platform/Application.h"

#include "widgets/OnTap.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvex {
namespace {

/// One thing to advertise. Its texts are <key>Title and <key>Text of the ads table.
struct Campaign {
    const char* key;
    const char* art;
    const char* tint;
};

constexpr Campaign CAMPAIGNS[] = {
    {"houseAdLessons", "Book", "purple"},
    {"houseAdLeagues", "Trophy", "blue"},
    {"houseAdPuzzles", "Puzzle", "teal"},
    {"houseAdSpeed", "Bolt", "wine"},
};

} // namespace

void HouseAdSurface::Open(const std::string& layout, Layer layer) {
    const Campaign& campaign = CAMPAIGNS[timesOpened++ % std::size(CAMPAIGNS)];
    node = Node::Of(layer).Spawn(layout);
    node.Set("headline", Tr("AdsTable", std::string(campaign.key) + "Title"));
    node.Set("message", Tr("AdsTable", std::string(campaign.key) + "Text"));
    node.Set("art", std::string(campaign.art));
    node.Set("tintName", std::string(campaign.tint));
}

void HouseAdSurface::Close() {
    if (node) node.Destroy();
    node = {};
}

void HouseBanner::Load() {
    Delay(0, [this] {
        // It appears by itself once loaded, unless the game puts it away as it hears so: then it is never made.
        appearing = true;
        loaded.Dispatch();
        if (std::exchange(appearing, false)) Show({});
    });
}

void HouseBanner::Hide() {
    appearing = false;
    Close();
}

void HouseBanner::Show(const std::string& /*placement*/) {
    if (IsOnScreen()) return;
    Open("HouseBanner", Layer::Banner);
    // The game moves below it, so that it covers nothing.
    Node::Canvas().Set("topStrip", node.GetFloat("strip"));
}

void HouseBanner::GiveBackStrip() {
    appearing = false;
    Close();
    Node::Canvas().Set("topStrip", 0.0);
}

void HouseFullScreenAd::Load() {
    Delay(0, [this] {
        isLoaded = hasFill;
        (isLoaded ? loaded : loadFailed).Dispatch();
    });
}

void HouseFullScreenAd::Show(const std::string& placement) {
    isLoaded = false;
    Play(placement);
}

Routine HouseFullScreenAd::Play(std::string placement) {
    co_await NextFrame();
    if (failsToOpen || IsOnScreen()) co_return failedToOpen.Dispatch();

    shownPlacements.push_back(placement);
    opened.Dispatch();
    if (viewer == Viewer::Taps) {
        co_await RunOnScreen();
        co_return;
    }
    // One who finishes a rewarded ad has watched it for as long as it lasts, which is what its reward is checked
    // against.
    const bool earns = isRewarded && viewer == Viewer::Finishes;
    co_await (earns ? RealSeconds(seconds) : NextFrame());
    if (earns) rewardEarned.Dispatch();
    closed.Dispatch();
}

Routine HouseFullScreenAd::RunOnScreen() {
    Open("HouseAd", Layer::System);
    node.Set("rewarded", isRewarded);
    OnTap(*this, Button(node.Find("closeAdButton")), &HouseFullScreenAd::End);
    OnTap(*this, Button(node.Find("skipAdButton")), &HouseFullScreenAd::End);

    for (double watched = 0; !Clock::Reached(watched, seconds);) {
        node.Set("progress", watched / seconds);
        node.Set("secondsLeft", static_cast<int>(std::ceil(seconds - watched)));
        co_await NextFrame();
        if (!Application::IsPaused()) watched += Clock::UnscaledDeltaTime();
    }
    node.Set("progress", 1.0);
    node.Set("secondsLeft", 0);
    if (isRewarded) rewardEarned.Dispatch();
}

void HouseFullScreenAd::End() {
    StopAllRoutines();
    Close();
    closed.Dispatch();
}

Promise<bool> HouseAds::Initialise() {
    co_await NextFrame();
    co_return !failsToInitialise;
}

} // namespace Quorvex
