/*
 * Carries chat, stars and moods between the room and the app. An event from the opponent becomes a
 * signal for the app, while the player's own chat message, coming back from the room, answers the
 * promise that its sending left in a queue. Closing the session cancels the promises still waiting
 * there.
 */
#include "features/backend/match/MatchChat.h"

#include "backend-client/json/RecordDefinitions.h"

#include <algorithm>

namespace Quorvex {
namespace {

// Adds only the JSON field list to ChatMessage. Sending and receiving both use it, so a changed
// field name has to reach both clients.
struct ChatRecord : ChatMessage {
    VELTRIA_FIELDS(senderId, recipientId, text, timestamp, guid)
};

} // namespace

void MatchChat::AddChallengeListeners() {
    auto& events = session->Events();
    Listen(events.OnChatMessageReceived, &MatchChat::OnChatMessageReceived);
    Listen(events.OnStarReceived, &MatchChat::OnStarReceived);
    Listen(events.OnMoodUpdated, [this](int emojiId) {
        if (IsFromOpponent() && session->IsValidChallenge()) opponentMoodUpdatedSignal->Dispatch(emojiId);
    });
    Listen(session->closed, [this] {
        // The queue is emptied before the first dispatch, so a handler that sends again does not
        // change the list being walked.
        for (const auto& echo : std::exchange(echoes, {}))
            echo.Dispatch(BackendResult::CANCELED);
    });
}

Promise<BackendResult> MatchChat::SendChatMessage(const ChatMessage& message) {
    if (!session->Room().CurrentChallenge()) return Promise<BackendResult>::Resolved(BackendResult::CANCELED);
    session->Room().SendChatMessage(VeltriaSDK::ToJsonText(ChatRecord{message}));
    return echoes.emplace_back();
}

Promise<BackendResult> MatchChat::FriendOpSendStar() {
    // AddStar comes last because it records the star: without a valid challenge nothing is
    // recorded. A second star to the same opponent is canceled before any counter moves.
    if (!session->IsValidChallenge() || !AddStar(session->OpponentId()))
        return Promise<BackendResult>::Resolved(BackendResult::CANCELED);
    ++playerModel->lifeTimeStarsSent;
    if (!session->Match()->isBotMatch()) session->Room().SendStar();
    analyticsService->Event(AnalyticsEventId::social_star_sent);
    return friendsOperations->SendStar(session->OpponentId());
}

bool MatchChat::IsFromOpponent() const {
    const std::string& sender = session->Room().EventSender();
    return sender != session->PlayerId() && session->IsHeard(sender);
}

bool MatchChat::AddStar(const std::string& playerId) {
    auto& starred = session->Match()->playersStarred;
    if (std::ranges::count(starred, playerId) > 0) return false;
    starred.push_back(playerId);
    return true;
}

void MatchChat::OnChatMessageReceived(const std::string& json) {
    if (IsFromOpponent()) {
        const ChatMessage message = VeltriaSDK::FromJsonText<ChatRecord>(json);
        // The senderId in the text is written by the sending client, so it is checked apart from
        // the event's own sender.
        if (message.senderId == session->OpponentId()) receiveChatMessageSignal->Dispatch(message, false);
    } else if (session->Room().EventSender() == session->PlayerId() && !echoes.empty()) {
        // Answers go out in sending order: with two messages waiting, the first echo answers the
        // older one. The entry is removed before the dispatch, so a handler that sends again finds
        // the queue up to date.
        const auto echo = echoes.front();
        echoes.pop_front();
        echo.Dispatch(BackendResult::SUCCESS);
    }
}

void MatchChat::OnStarReceived() {
    // Records the player's own id, where sending records the opponent's, so each direction counts
    // once per match.
    if (!IsFromOpponent() || !session->IsValidChallenge() || !AddStar(session->PlayerId())) return;
    ++playerModel->dailyStarsReceived;
    ++playerModel->lifeTimeStarsReceived;
    socialStarReceivedSignal->Dispatch(playerModel->dailyStarsReceived, playerModel->dailyStarsReceivedLevel());
    analyticsService->Event(AnalyticsEventId::social_star_received);
}

} // namespace Quorvex
