/*
 * Declares the friend and search types that come from the backend, and FriendModel, the single
 * shape both are turned into. A search hit nests its public profile two levels deep, while a
 * friend entry may be joined by a PublicProfileEx; the FriendModel constructors flatten either
 * into a PublicProfileModel. What a constructor leaves unset depends on its source, so the
 * optional members have to be tested before use.
 */
#pragma once

#include "backend-client/models/Player.h"
#include "wire/Friends.h"

namespace VeltriaSDK {

/// The blocked state of a friend entry.
namespace Tags {
inline constexpr char BLOCKED_FRIEND[] = "BLOCKED";
inline constexpr char UNBLOCKED_FRIEND[] = "UNBLOCKED";
} // namespace Tags

namespace FriendTypes {
// References to the wire's constants, not copies, so the strings have one definition and keep
// their array type.
inline constexpr const auto& COMMUNITY = Quorvex::Wire::Friends::Community;
inline constexpr const auto& SOCIAL = Quorvex::Wire::Friends::Social;
inline constexpr const auto& FAVOURITE = Quorvex::Wire::Friends::Favourite;
} // namespace FriendTypes

/// The positions in a friend's tags.
enum FriendTagsIdx { TAG_BLOCKEDSTATE_IDX, TAG_RESERVED_IDX, TAG_FRIENDTYPE_IDX, TAG_STATS_IDX };

/// The extended profile of a friend.
struct PublicProfileEx {
    bool isOnline = false;
    Quorvex::DateTime created;
    int eloScore = 0;
    int trophies = 0;
    int earnings = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    int lifeTimeStarsReceivedLevel = 0;
    OptionalText activeSkinId;
    VELTRIA_FIELDS(isOnline, created, eloScore, trophies, earnings, gamesWon, gamesLost, gamesDrawn,
                   lifeTimeStarsReceivedLevel, activeSkinId)
};

// The field list begins with isCached and isDirty, which are inherited from DataModelBase, and
// then names the struct's own members.
struct PlayerPublicProfile : DataModelBase {
    SearchMiniProfileData playerMiniProfile;
    std::string displayName;
    std::string location;
    OptionalText fbId;
    Quorvex::DateTime created;
    Quorvex::DateTime lastLogin;
    int eloScore = 0;
    int trophies = 0;
    // A search hit's trophies are taken from this field, not from the one above.
    int trophies2 = 0;
    int earnings = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    int lifeTimeStarsReceivedLevel = 0;
    std::int64_t totalEarnings = 0;
    // The key of the first item becomes the active skin id of the FriendModel.
    OptionalList<PlayerInventoryItem> activeInventory;
    VELTRIA_FIELDS(isCached, isDirty, playerMiniProfile, displayName, location, fbId, created, lastLogin, eloScore,
                   trophies, trophies2, earnings, gamesWon, gamesLost, gamesDrawn, lifeTimeStarsReceivedLevel,
                   totalEarnings, activeInventory)
};

struct PlayerSearchData : DataModelBase {
    Quorvex::DateTime activeTimeStamp;
    std::string tag;
    PlayerPublicProfile publicProfile;
    VELTRIA_FIELDS(isCached, isDirty, activeTimeStamp, tag, publicProfile)
};

/// One search hit.
struct PlayerSearchDataModelDocument {
    // In the form of the search index; it has to pass through ToPlayerId before it can be compared
    // with a player id.
    std::string _id;
    PlayerSearchData _model;
    VELTRIA_FIELDS(_id, _model)
};

/// The reply of "FriendsOp". `friendsProfilesEx` is in the order of `friends`.
struct FriendsOpRequstResult {
    bool status = false;
    std::string op;
    OptionalText friendId;
    OptionalText friendType;
    std::optional<int> flagMask;
    int skip = 0;
    OptionalList<PlayerSearchDataModelDocument> searchList;
    OptionalList<FriendEntry> friends;
    OptionalList<PublicProfileEx> friendsProfilesEx;
    OptionalMap<bool> friendsOnlineData;
    VELTRIA_FIELDS(status, op, friendId, friendType, flagMask, skip, searchList, friends, friendsProfilesEx,
                   friendsOnlineData)
};

/// One friend or search hit, with the player's results against them.
struct FriendModel {
    std::string playerId;
    // Stays unset for a search hit, although the tags of that hit do carry the community type.
    OptionalText friendType;
    int flagMask = 0;
    std::int64_t lastMatchTimestamp = 0;
    PublicProfileModel publicProfile;
    // Unset for a search hit and for an entry that came without a profile.
    std::optional<StatisticsModel> statistics;
    // Indexed by FriendTagsIdx. A search hit fills just the first three positions, so check the
    // size before reading TAG_STATS_IDX.
    OptionalList<std::string> tags;
    // The constructors leave the three counts at 0; the factory copies them from the friend data
    // when it has an extended profile.
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;

    FriendModel() = default;
    explicit FriendModel(const PlayerSearchDataModelDocument& hit);
    FriendModel(const FriendEntry& entry, const FriendData& data);
    FriendModel(const FriendEntry& entry, const FriendData& data, const PublicProfileEx& extended);
};

} // namespace VeltriaSDK
