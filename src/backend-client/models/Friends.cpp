/*
 * Builds a FriendModel from the two shapes in which a player arrives: a search hit, or a friend
 * entry with its friend data and perhaps an extended profile. All constructors fill the same
 * public profile, so later code need not know the source. The extended form delegates to the plain
 * one and then writes over part of its result, so the order of the assignments decides which
 * source wins.
 */
#include "backend-client/models/Friends.h"

#include <algorithm>
#include <cctype>

namespace VeltriaSDK {
namespace {

// The search index stores an id in lower case, padded with zeros.
std::string ToPlayerId(std::string indexId) {
    // "00ab12" becomes "AB12". An id of zeros alone, or an empty one, gives npos here, so the
    // erase leaves an empty string.
    indexId.erase(0, indexId.find_first_not_of('0'));
    // The parameter is an unsigned char because toupper is undefined for negative values other
    // than EOF, which a plain char may yield.
    std::ranges::transform(indexId, indexId.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return indexId;
}

// A template because the two sources are unrelated types that merely share these field names.
// Trophies are left to the callers, which take them from differently named fields.
template <class Source>
void CopyStanding(const Source& source, PublicProfileModel& profile) {
    profile.created = source.created;
    profile.eloScore = source.eloScore;
    profile.earnings = source.earnings;
    profile.totalGamesWon = source.gamesWon;
    profile.totalGamesLost = source.gamesLost;
    profile.totalGamesDrawn = source.gamesDrawn;
}

} // namespace

FriendModel::FriendModel(const PlayerSearchDataModelDocument& hit)
    : playerId(ToPlayerId(hit._id)), tags({Tags::UNBLOCKED_FRIEND, "", FriendTypes::COMMUNITY}) {
    const PlayerPublicProfile& found = hit._model.publicProfile;
    // The cast limits the assignment to the avatar fields of the base part; the rest of the
    // profile stays as it was.
    static_cast<MiniProfileData&>(publicProfile) = found.playerMiniProfile;
    CopyStanding(found, publicProfile);
    publicProfile.displayName = found.displayName;
    publicProfile.locations = {found.location};
    publicProfile.lastLogin = found.lastLogin;
    publicProfile.trophies = found.trophies2;
    publicProfile.fbId = found.fbId;
    publicProfile.lifeTimeStarsReceivedLevel = found.lifeTimeStarsReceivedLevel;
    publicProfile.totalEarnings = found.totalEarnings;
    // Calling front() on an empty list is undefined, so both the optional and its size are tested.
    // Only the first item's key is used.
    if (found.activeInventory && !found.activeInventory->empty()) {
        publicProfile.activeSkinId = found.activeInventory->front().key;
    }
}

FriendModel::FriendModel(const FriendEntry& entry, const FriendData& data) : playerId(entry.playerId) {
    // Without a profile only the player id is set; tags, friend type and statistics keep their
    // defaults.
    if (!entry.profile) return;
    publicProfile.Apply(*entry.profile);
    // These come after Apply so that the entry's own name, Facebook id and countries replace what
    // the profile supplied.
    publicProfile.displayName = entry.displayName;
    publicProfile.fbId = entry.facebookId;
    publicProfile.locations.clear();
    for (const OptionalText& country : entry.profile->locations) {
        publicProfile.locations.push_back(country.value_or("unknown"));
    }
    tags = entry.tags;
    friendType = data.friendType;
    flagMask = data.flagMask;
    lastMatchTimestamp = data.lastMatchTimestamp;
    statistics = StatisticsModel::From(entry.profile->statistics);
    // A missing "score" counts as 0; with no statistics at all, the earnings keep the value Apply
    // left.
    if (statistics->statistics) publicProfile.totalEarnings = statistics->statistics->GetOr("score", 0);
}

FriendModel::FriendModel(const FriendEntry& entry, const FriendData& data, const PublicProfileEx& extended)
    : FriendModel(entry, data) {
    // Runs even when the entry has no profile, because the delegated constructor's early return
    // ends only that constructor.
    CopyStanding(extended, publicProfile);
    publicProfile.isOnline = extended.isOnline;
    publicProfile.trophies = extended.trophies;
    publicProfile.activeSkinId = extended.activeSkinId;
}

} // namespace VeltriaSDK
