#pragma once

#include "backend-client/json/PropertyDictionary.h"

// Snapshots of the realtime service's state: ask the multiplayer module again for a newer one.
namespace VeltriaSDK {

/// A player in a room.
struct GamePlayerModel {
    int ActorNumber = 0;
    std::string UserId;
    bool IsInactive = false; ///< Reported as gone, but the seat is kept.
    PropertyDictionary PlayerProperties;
    bool IsMasterClient = false;
    VELTRIA_KEYED_FIELDS("actor, userId, inactive, properties", ActorNumber, UserId, IsInactive, PlayerProperties)

    std::string Nickname() const { return PlayerProperties.GetString(NicknameKey, ""); }
    static constexpr char NicknameKey[] = "nickname";
};

/// The joined room, or one that a lobby lists (which has no `Players`).
struct RoomModel {
    std::string Name;
    int MaxPlayers = 0;
    int PlayerCount = 0;
    bool IsOpen = false;
    bool IsVisible = false;
    int PlayerTtl = 0;
    int RoomTtl = 0;
    int MasterClientId = 0;
    PropertyDictionary Properties;
    std::vector<GamePlayerModel> Players;
    VELTRIA_KEYED_FIELDS(
        "name, maxPlayers, playerCount, open, visible, playerTtl, roomTtl, masterActor, properties, players", Name,
        MaxPlayers, PlayerCount, IsOpen, IsVisible, PlayerTtl, RoomTtl, MasterClientId, Properties, Players)
};

struct LobbyModel {
    std::string Name; ///< Empty for the default lobby.
    int RoomsCount = 0;
    int PlayersCount = 0;
    VELTRIA_KEYED_FIELDS("name, rooms, players", Name, RoomsCount, PlayersCount)
};

/// The match that is played in the joined room.
struct ChallengeModel {
    std::string LobbyName;
    bool SQLLobby = false;
    VeltriaSDK::RoomModel RoomModel;
    std::int64_t StartTime = 0; ///< The realtime service's 32-bit time.
    bool Started = false;
    bool Finished = false;
    Map<GamePlayerModel> Players; ///< By user id, without those who have left.
    GamePlayerModel Player;
    OptionalText GameStateJSON;
    OptionalText ChallengeEndData;
};

/// How a room is looked for and, when none is found, created.
struct MatchmakingSettings {
    int MaxPlayers = 0;
    int PlayerTTL = 0; ///< Milliseconds for which a dropped player keeps the seat.
    int MatchTTL = 0;  ///< Milliseconds for which an empty room is kept.
    OptionalMap<std::string> Filters;
    OptionalMap<int> RangeFiltersInt;
    OptionalMap<std::string> RangeFiltersString;
    OptionalList<std::string> FiltersToShowInLobby;
};

} // namespace VeltriaSDK
