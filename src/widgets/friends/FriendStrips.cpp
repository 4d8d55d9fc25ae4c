/*
 * Lends pooled bars to players and puts them in order on the screen. A bar is either in `bars`,
 * under its player's id, or in `friendBarsPool`, while `made` holds every bar from its creation
 * on. Adding a player only fills a bar; the caller then sorts and places the bars, and the order
 * of the `Place` calls becomes the order of the rows.
 */
#include "widgets/friends/FriendStrips.h"

namespace Quorvex {

void FriendStrips::AddFriends(const FriendMap& players, FriendCategory category, std::int64_t serverTimestamp) {
    for (const auto& [key, record] : players) {
        // The check uses the record's own id, not the map's key. A player who is already listed
        // keeps the category given first.
        if (bars.ContainsKey(record->playerId)) continue;
        FriendBar& bar = TakeFromPool();
        bar.Init(record, category, record->publicProfile->isActive(serverTimestamp));
        bars.Add(record->playerId, &bar);
    }
}

void FriendStrips::ClearFriend(const std::string& playerId) {
    FriendBar* bar = BarOf(playerId);
    if (!bar) return;
    bar->Hide();
    friendBarsPool.push_back(bar);
    bars.Remove(playerId);
}

void FriendStrips::ClearType(FriendCategory category) {
    // `BarsOf` returns a separate vector, so `ClearFriend` can remove entries from `bars` during
    // this loop.
    for (const FriendBar* bar : BarsOf(category))
        ClearFriend(bar->Id());
}

FriendBars FriendStrips::BarsOf(FriendCategory category) const {
    FriendBars found;
    for (const auto& [id, bar] : bars)
        if (bar->category == category) found.push_back(bar);
    return found;
}

void FriendStrips::Place(const Node& row) {
    row.BringToFront();
    row.SetActive(true);
}

void FriendStrips::PlaceSection(const Node& header, const FriendBars& section) {
    Place(header);
    // An empty section's header still takes its place in the order; it is only switched off again.
    header.SetActive(!section.empty());
    for (const FriendBar* bar : section)
        Place(*bar);
}

void FriendStrips::SortByPresence(FriendBars& section, bool recentlyActiveSecond) {
    std::ranges::stable_sort(section, {}, [&](const FriendBar* bar) {
        // With `recentlyActiveSecond`, an offline but active Bea (1) comes before an inactive Abe
        // (2). Without it both rank 2, and Abe comes first by name.
        const int rank = bar->isOnline ? 0 : recentlyActiveSecond && bar->isActive ? 1 : 2;
        return std::pair<int, std::string_view>(rank, bar->Name());
    });
}

FriendBar& FriendStrips::TakeFromPool() {
    if (friendBarsPool.empty()) {
        FriendBar& bar = *made.emplace_back(MakeView<FriendBar>(content));
        bar.Hide();
        // `Init` has not run yet, so a handler may keep the pointer but must not read the player
        // from it.
        barCreated.Dispatch(&bar);
        return bar;
    }
    FriendBar& bar = *friendBarsPool.back();
    friendBarsPool.pop_back();
    return bar;
}

} // namespace Quorvex
