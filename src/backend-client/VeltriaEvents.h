#pragma once

#include "backend-client/Errors.h"
#include "backend-client/models/Match.h"
#include "backend-client/models/Rooms.h"
#include "core/Signal.h"

namespace VeltriaSDK {

/// Everything that the library receives without having asked for it at that moment. Subscribe with `Owner::Listen`.
struct VeltriaEvents {
    template <class... Values>
    using Event = Quorvex::Signal<Values...>;

    // The push-message hub.
    Event<OptionalText, std::string> OnUserMessageReceivedEvent; ///< msgData, msgDataType

    /// A call failed and is about to be tried again; the text is its type.
    Event<std::string> OnCallRetryEvent;

    // The realtime connection; each text is the cause.
    Event<> OnConnectSuccessEvent;
    Event<std::string> OnConnectFailureEvent;
    Event<std::string> OnDisconnectEvent; ///< The link is given up.
    Event<std::string> OnTryRejoinEvent;  ///< The link has dropped.

    // Lobbies.
    Event<std::string> OnLobbyJoinEvent;
    Event<Errors::Matchmaking> OnJoinLobbyFailed;
    Event<> OnLobbyLeaveEvent;
    Event<std::vector<RoomModel>> OnRoomListUpdateEvent;

    // Rooms.
    Event<ChallengeModel> OnJoinMatchSuccessEvent;
    Event<Errors::Matchmaking> OnJoinMatchFailedEvent;
    Event<ChallengeModel> OnRejoinSuccessEvent;
    Event<RoomModel> OnRoomCreatedEvent;
    Event<> OnMatchLeftEvent;

    // The joined room's players and properties.
    Event<> OnStartMatchSuccessEvent;
    Event<std::string> OnGameStateChangedEvent;
    Event<std::string> OnMasterPlayerChangedEvent; ///< The new master's user id.
    Event<> OnPlayerPropertiesUpdatedEvent;
    Event<ChallengeModel> OnPlayerLeftEvent;
    Event<ChallengeModel> OnPlayerEnteredRoomEvent;
    Event<ChallengeModel> OnPlayerReturnedEvent;
    Event<PropertyDictionary> OnRoomPropertiesUpdatedEvent;

    // Match events. The last three reach only the other player.
    Event<std::int64_t> OnGetGameStartTime;
    Event<> OnGetGameStartTimeAck;
    Event<TurnModel> OnTurnTaken;
    Event<std::string, bool> OnResigned;         ///< playerId, playerLeft
    Event<std::string, std::string> OnOfferDraw; ///< senderId, status
    Event<> OnClaimFiftyMoveDraw;
    Event<> OnClaimThreefoldRepeatDraw;
    Event<std::string> OnChatMessageReceived;
    Event<std::string, int> OnChallegeStartedInfoReceived; ///< challengeId, masterColor
    Event<ChallengeEndDataModel> OnChallengeEndedInfoReceived;
    Event<PropertyDictionary> OnPlayerPropertiesUpdated;
    Event<> OnStarReceived;
    Event<int> OnMoodUpdated;

    /// For the game's analytics: a request that finally failed, or a match event that had to wait.
    Event<Errors::Severity, std::string> OnAnalyticsErrorEvent;
};

/// Lets the application report the link as lost, as it does after a long stay in the background.
class VeltriaConnection {
public:
    explicit VeltriaConnection(VeltriaEvents& events) : events(events) {}

    void OnTryingRejoin(const std::string& cause) { events.OnTryRejoinEvent.Dispatch(cause); }
    void OnDisconnect(const std::string& cause) { events.OnDisconnectEvent.Dispatch(cause); }

private:
    VeltriaEvents& events;
};

} // namespace VeltriaSDK
