/*
 * Builds the game's friends and public profiles from the backend's models. LoadFriends calls
 * LoadFriend for each entry, which in turn uses LoadPublicProfile and adds the match results from
 * the title context. ApplyMiniProfile holds the part that tournament leaderboard rows need as
 * well. Optional texts that are absent become empty strings.
 */
#include "features/backend/records/FriendRecords.h"

#include "contracts/models/LeagueAsset.h"
#include "utils/TimeUtil.h"

namespace Quorvex {

// Overwrites all five fields, so an absent avatar or picture clears the earlier value. The glow is
// a number in the record, and anything but 0 turns the ring on.
void ApplyMiniProfile(PublicProfile& profile, const VeltriaSDK::MiniProfileData& miniProfile) {
    profile.avatarId = miniProfile.avatarId.value_or("");
    profile.avatarBgColorId = miniProfile.avatarBgColor.value_or("");
    profile.uploadedPicId = miniProfile.uploadPicId.value_or("");
    profile.dailyEventRing = miniProfile.eventGlow != 0;
    profile.league = miniProfile.league;
}

FriendPtr FriendRecords::LoadFriend(const std::string& playerId, const VeltriaSDK::FriendModel& model) const {
    auto loaded = std::make_shared<Friend>();
    loaded->playerId = playerId;
    loaded->friendType = model.friendType.value_or("");
    loaded->lastMatchTimestamp = model.lastMatchTimestamp;
    loaded->flagMask = model.flagMask;
    loaded->publicProfile = LoadPublicProfile(playerId, model.publicProfile);

    // Only the init data knows the results against a friend; a search hit does not carry them.
    const auto& known = veltria->TitleContext.friends;
    // Two things may be missing, the whole friends map or this player in it. Either way the three
    // counts keep the values that a new Friend starts with.
    if (const auto* record = known ? known->TryGetValue(playerId) : nullptr) {
        loaded->gamesWon = record->gamesWon;
        loaded->gamesLost = record->gamesLost;
        loaded->gamesDrawn = record->gamesDrawn;
    }
    return loaded;
}

FriendMap FriendRecords::LoadFriends(const VeltriaSDK::Map<VeltriaSDK::FriendModel>& models) const {
    FriendMap friends;
    for (const auto& [playerId, model] : models)
        friends.Add(playerId, LoadFriend(playerId, model));
    return friends;
}

PublicProfilePtr FriendRecords::LoadPublicProfile(const std::string& playerId,
                                                  const VeltriaSDK::PublicProfileModel& model) const {
    auto profile = std::make_shared<PublicProfile>();
    profile->playerId = playerId;
    profile->name = model.displayName;
    // The first location counts as the country; a player without locations gets an empty id.
    profile->countryId = model.locations.empty() ? "" : model.locations.front();
    profile->facebookUserId = model.fbId.value_or("");

    ApplyMiniProfile(*profile, model);
    profile->activeSkinId = model.activeSkinId.value_or("");
    // The sprites are looked up by the league number as text, so league 3 asks for "3". When none
    // are found, the border keeps its default.
    if (const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(model.league)))
        profile->leagueBorder = league->ringSprite;

    profile->isOnline = model.isOnline;
    profile->creationDate = model.created.ToLongDateString();
    profile->creationDateShort = TimeUtil::FormatDate(model.created.ToLocalTime());
    profile->lastSeenDateTime = TimeUtil::ToDateTime(TimeUtil::ToUnixTimestamp(model.lastLogin));
    // Derived from the field set just above, so the two must stay in this order.
    profile->lastSeen = profile->lastSeenDateTime.ToLocalTime().ToLongDateString();

    profile->storedEloScore = model.eloScore;
    profile->trophies2 = model.trophies;
    profile->totalEarnings = model.totalEarnings;
    profile->totalGamesWon = model.totalGamesWon;
    profile->totalGamesLost = model.totalGamesLost;
    profile->totalGamesDrawn = model.totalGamesDrawn;
    profile->lifetimeStarsReceivedLevel = model.lifeTimeStarsReceivedLevel;
    return profile;
}

} // namespace Quorvex
