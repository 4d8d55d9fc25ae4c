#pragma once

#include "widgets/ScrollList.h"
#include "widgets/friends/FriendBar.h"

namespace Quorvex {

using FriendBars = std::vector<FriendBar*>;

/// A scrolling list with at most one bar for each player. Bars that are cleared are kept for the next players.
class FriendStrips : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Does nothing for a player who has a bar. A new bar stays hidden until it is placed.
    void AddFriends(const FriendMap& players, FriendCategory category, std::int64_t serverTimestamp);
    void ClearFriend(const std::string& playerId);
    void ClearType(FriendCategory category);

    /// Null for a player without one.
    FriendBar* BarOf(const std::string& playerId) const { return bars.GetOr(playerId, nullptr); }
    FriendBars BarsOf(FriendCategory category) const;

    /// Shows a row below all those placed before it.
    static void Place(const Node& row);
    /// The header is hidden when the section is empty.
    static void PlaceSection(const Node& header, const FriendBars& section);
    /// Online players first, and by name among equals.
    static void SortByPresence(FriendBars& section, bool recentlyActiveSecond);

    /// For wiring the buttons of a bar, which is done once in its life.
    Signal<FriendBar*> barCreated;

    Node sectionActiveMatches{this, "sectionActiveMatches"};
    Node sectionRecentlyCompletedMatches{this, "sectionRecentlyCompletedMatches"};
    Label notificationTag{this, "notificationTag"};

private:
    FriendBar& TakeFromPool();

    std::vector<ViewPtr<FriendBar>> made;
    FriendBars friendBarsPool;
    OrderedDictionary<std::string, FriendBar*> bars;
};

} // namespace Quorvex
