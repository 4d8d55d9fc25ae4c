/*
 * Declares the calls for matches and the connection as a purely abstract interface, with the same
 * signatures that VLService overrides. Calls that return a promise answer with a BackendResult,
 * while the void ones give their caller no result to wait for. The calls whose names begin with On
 * take an event that has already happened, such as a resignation, and are therefore void.
 */
#pragma once

#include "contracts/backend/IVLBackendService.h"

namespace Quorvex {

/// The part of the backend service that runs matches and keeps the connection. `VLService` forwards to it.
class IMatchBackend {
public:
    virtual ~IMatchBackend() = default;

    // Connection
    virtual void AddConnectionListeners() = 0;
    virtual void AddChallengeListeners() = 0;
    virtual Promise<BackendResult> Ping() = 0;
    virtual void StartPinger() = 0;
    virtual void StopPinger() = 0;

    // Online match
    virtual Promise<BackendResult> FindMatch(const ActionData& actionData) = 0;
    virtual void StartBotMatch() = 0;
    virtual Promise<BackendResult> GetGameStartTime() = 0;
    virtual Promise<BackendResult> PlayerTurn(const PlayerTurnVO& turn) = 0;
    virtual Promise<BackendResult> PlayerResign() = 0;
    virtual Promise<BackendResult> PlayerOfferDraw(const std::string& status) = 0;
    virtual Promise<BackendResult> ClaimFiftyMoveDraw() = 0;
    virtual Promise<BackendResult> ClaimThreefoldRepeatDraw() = 0;
    virtual Promise<BackendResult> SendChatMessage(const ChatMessage& chatMessage) = 0;
    virtual Promise<BackendResult> FriendOpSendStar() = 0;
    // Takes the turns of both sides in a bot match; isBotMove tells whose turn it is.
    virtual void BotMatchTakeTurn(const PlayerTurnVO& turn, bool isBotMove) = 0;
    virtual void OnResigned(const std::string& resignedPlayerId, bool playerLeft) = 0;
    virtual void OnOfferDraw(const std::string& senderId, const std::string& status) = 0;
    virtual void OnClaimFiftyMoveDraw() = 0;
    virtual void OnClaimThreefoldRepreatDraw() = 0;
    virtual void OnOpponentLeft() = 0;
    virtual void OnOpponentReturned() = 0;
};

} // namespace Quorvex
