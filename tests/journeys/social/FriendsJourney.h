#pragma once

#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/MatchJourney.h"
#include "utils/TimeUtil.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

/// A player in the lobby, and a second one called Grace who is not listening for challenges yet.
class FriendsJourney : public MatchJourney {
protected:
    static constexpr std::int64_t HOUR = 3'600'000;

    void SetUp() override {
        server->Edit(grace, [](Server::Player& player) { player.name = player.info.editedName = "Grace Hopwell"; });
        LaunchWithPeer();
        peer->recordChanges.Set("displayName", "Grace Hopwell");
        Get<HouseAds>().interstitial.viewer = HouseFullScreenAd::Viewer::Finishes;
    }

    IPlayerModel& Player() { return Get<IPlayerModel>(); }

    void Reach(NavigatorViewId view, const std::string& picture = "") {
        Until(view, 40);
        Wait(0.6);
        if (!picture.empty()) Look(picture);
    }

    void OpenFriends() {
        Tap("friendsButton");
        Wait(0.6);
        if (CurrentView() == NavigatorViewId::FIND_YOUR_FRIEND_DLG) {
            Look("friends-help");
            Tap("FindFriendDlgView/okButton");
        }
        Reach(NavigatorViewId::FRIENDS);
    }

    void Search(const std::string& text) {
        Tap("searchField");
        Type(text + "\n");
        Wait(1);
    }

    void BefriendGrace() {
        OpenFriends();
        AddGrace();
    }

    /// On the friends' screen: finds Grace and adds her.
    void AddGrace() {
        Tap("searchField");
        Type("gRACE h");
        Tap("submitSearchBtn");
        Tap(grace + "/addFriendBtn");
        Until([this] { return Player().friends.ContainsKey(grace); }, 5, "the new friend");
        Wait(0.3);
    }

    /// A player whom only the game knows. The name is also the id.
    Friend& List(const std::string& name, const char* type, std::optional<int> playedHoursAgo = {}) {
        const auto record = std::make_shared<Friend>(Friend{.playerId = name, .friendType = type});
        record->publicProfile->playerId = record->publicProfile->name = name;
        record->publicProfile->storedEloScore = 1200;
        if (playedHoursAgo) {
            record->flagMask = Friend::RECENTLY_PLAYED_FLAG;
            record->lastMatchTimestamp = TimeUtil::unixTimestampMilliseconds() - *playedHoursAgo * HOUR;
        }
        Player().friends.Add(name, record);
        return *record;
    }

    /// The names on the bars that are on the screen, from the top.
    std::vector<std::string> ListedNames() {
        std::map<float, std::string> byHeight;
        for (const auto& element : Automation::Elements())
            if (element.name == "profileNameText") byHeight[element.Centre().y] = element.text;
        std::vector<std::string> names;
        for (const auto& [y, name] : byHeight)
            names.push_back(name);
        return names;
    }

    const std::string grace = server->AccountOf("peer");
};

} // namespace Quorvex
