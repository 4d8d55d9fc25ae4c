#pragma once

#include "server/World.h"

/// Rewarded videos, verified as an ad network verifies them: a view is issued when the video starts, and pays once,
/// no sooner than the video can have played to its end.
namespace Quorvex::Server {

/// The key of a grant's or a claim's arguments that names its view.
inline constexpr char ViewIdKey[] = "viewId";

/// Begins a view and returns its id. Only the newest few are kept.
std::string StartView(const World& world, Player& player);

/// Uses up the view if it has played long enough, and returns whether it had.
[[nodiscard]] bool TakeView(const World& world, Player& player, const std::string& viewId);

} // namespace Quorvex::Server
