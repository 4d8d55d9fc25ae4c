#include "server/game/Views.h"

#include "core/Random.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

/// A player has one video on screen at a time; a few more allow for views that were started and never paid.
constexpr std::size_t KeptViews = 4;
/// The request that starts a view may reach the server this much after the video has begun.
constexpr std::int64_t StartLatencyMs = SecondMs;

} // namespace

std::string StartView(const World& world, Player& player) {
    std::vector<VideoView>& views = player.entitlements.views;
    if (views.size() >= KeptViews) views.erase(views.begin(), views.end() - (KeptViews - 1));
    views.push_back({.id = Random::UniqueId(), .startedAt = world.now});
    return views.back().id;
}

bool TakeView(const World& world, Player& player, const std::string& viewId) {
    std::vector<VideoView>& views = player.entitlements.views;
    const auto view = std::ranges::find(views, viewId, &VideoView::id);
    if (viewId.empty() || view == views.end()) return false;
    if (world.now < view->startedAt + world.config.rules.rewardedVideoSeconds * SecondMs - StartLatencyMs) return false;
    views.erase(view);
    return true;
}

} // namespace Quorvex::Server
