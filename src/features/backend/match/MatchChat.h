#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/social/ChatSignals.h"
#include "features/backend/match/MatchSession.h"
#include "features/backend/operations/FriendsOperations.h"

namespace Quorvex {

/// What the two players say to each other beside the board: chat, stars and moods.
class MatchChat : public Owner {
public:
    void AddChallengeListeners();
    /// Answers when the message has come back from the room; at once when no person is there to read it.
    Promise<BackendResult> SendChatMessage(const ChatMessage& message);
    Promise<BackendResult> FriendOpSendStar();

private:
    bool IsFromOpponent() const;
    /// False when this player already has a star from this match.
    bool AddStar(const std::string& playerId);
    void OnChatMessageReceived(const std::string& json);
    void OnStarReceived();

    std::deque<Promise<BackendResult>> echoes;
    Inject<MatchSession> session;
    Inject<FriendsOperations> friendsOperations;
    Inject<IPlayerModel> playerModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<ReceiveChatMessageSignal> receiveChatMessageSignal;
    Inject<OpponentMoodUpdatedSignal> opponentMoodUpdatedSignal;
    Inject<Multiplayer::SocialStarReceivedSignal> socialStarReceivedSignal;
};

} // namespace Quorvex
