#pragma once

#include "backend-client/models/Friends.h"
#include "backend-client/models/GameSettings.h"

namespace VeltriaSDK {

struct InboxDataMessage {
    std::string msgId;
    std::string type;
    bool isDaily = false;
    std::string heading;
    std::string body;
    std::int64_t time = 0;
    OptionalMap<int> reward;
    int trophies = 0;
    int rank = 0;
    OptionalText chestType;
    OptionalText tournamentType;
    OptionalText tournamentId;
    OptionalText league;
    std::int64_t startTime = 0;
    VELTRIA_WIRE_FIELDS(Quorvex::Wire::PlayerData::InboxMessage, msgId, type, isDaily, heading, body, time, reward,
                        trophies, rank, chestType, tournamentType, tournamentId, league, startTime)
};

/// One piece of downloadable content.
struct ContentResult {
    std::string shortCode;
    std::int64_t size = 0;
    std::int64_t modifiedOn = 0;
    VELTRIA_FIELDS(shortCode, size, modifiedOn)
};

/// The init data: the reply of "GetMetaData". `friendsProfilesEx` is in the order of `friends`.
struct GetMetaDataResult {
    std::optional<PlayerDataModel> playerDataModel;
    std::optional<CombinedPlayerInfo> playerCombinedInfoResultPayload;
    OptionalMap<TournamentLiveData> liveTournaments;
    OptionalText chat;
    int inboxCount = 0;
    OptionalMap<InboxDataMessage> inbox;
    OptionalList<FriendEntry> friends;
    OptionalList<PublicProfileEx> friendsProfilesEx;
    bool appVersionValid = false;
    OptionalList<ContentResult> contentData;
    int todayGamesCount = 0;
    int todayActivePlayersCount = 0;
    VELTRIA_FIELDS(playerDataModel, playerCombinedInfoResultPayload, liveTournaments, chat, inboxCount, inbox, friends,
                   friendsProfilesEx, appVersionValid, contentData, todayGamesCount, todayActivePlayersCount)
};

struct InboxModel {
    Map<InboxDataMessage> data;
    int count = 0;
};

struct ChatModel {
    PropertyDictionary data;
};

struct TournamentLiveModel {
    Map<TournamentLiveData> data;
};

/// The settings documents that arrive with the sign-in.
struct TitleModel {
    EconomySettingsModel economySettings;
    GameSettingsModel gameSettings;
    Map<LeagueSettingsModel> leagues;
    Map<Map<std::vector<std::string>>> lessons;
    Map<Map<std::vector<std::string>>> promotions;
    Map<std::string> testDevices;
};

struct LoginModel {
    PlayerModel player;
    TitleModel titleData;
};

/// The part of the title context that each init data replaces.
struct InitDataModel {
    bool appVersionValid = false;
    OptionalMap<FriendModel> friends;
    std::optional<InboxModel> inbox;
    std::optional<ChatModel> chat;
    std::optional<TournamentLiveModel> liveTournaments;
    OptionalList<ContentResult> contentResult;
    int todayGamesCount = 0;
    int todayActivePlayersCount = 0;
};

/// The library's one record of the game's state for the signed-in player. Sign-in fills `player` and `titleData`.
struct TitleContextModel : InitDataModel {
    std::optional<PlayerModel> player;
    std::optional<TitleModel> titleData;
};

} // namespace VeltriaSDK
