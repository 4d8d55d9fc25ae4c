/*
 * Translates room events into match actions and sends the player's resignation, draw offers and
 * claims to the room. The player's own actions take effect only when their event comes back, so
 * both clients act on the same events. Incoming events pass through Receive, which defers them
 * until the session is playing, and then through a check of who may do what. Whatever ends the
 * match goes on to MatchEnd, whose isDecided stops later offers and departures.
 */
#include "features/backend/match/MatchEvents.h"

#include "core/Log.h"
#include "utils/BotProfile.h"

namespace Quorvex {
namespace {

// Serves both as the delay and as the value shown to the player, so the countdown and the
// resignation agree.
constexpr int OPPONENT_AUTO_RESIGN_TIMER = 30;

} // namespace

/// The handler gets the event's sender before its values.
template <class... Values, class Handler>
void MatchEvents::Receive(Signal<Values...>& event, Handler handler) {
    // The sender is read while the event is being delivered and captured by value, because the
    // inner function may run later, when EventSender could name another event. Whether the sender
    // is heard is tested only at that later point.
    Listen(event, [this, handler](const Values&... values) {
        session->WhenPlaying([=, this, sender = session->Room().EventSender()] {
            if (session->IsHeard(sender)) handler(sender, values...);
        });
    });
}

template <class... Values>
Promise<BackendResult> MatchEvents::EchoOf(Signal<Values...>& event) {
    // The copies captured below answer the same promise that the caller gets.
    const Promise<BackendResult> answer;
    // Listens to the event itself and not through Receive, so SUCCESS means that the room
    // delivered it, not that it was accepted. A claim that MayClaim turns down still answers
    // SUCCESS.
    const TaskHandle listener = Listen(event, [this, answer] {
        if (session->Room().EventSender() == session->PlayerId()) answer.Dispatch(BackendResult::SUCCESS);
    });
    ListenOnce(session->closed, [answer, listener] {
        listener.Stop();
        answer.Dispatch(BackendResult::CANCELED);
    });
    return answer;
}

void MatchEvents::AddChallengeListeners() {
    using Text = const std::string&;
    auto& events = session->Events();

    Receive(events.OnTurnTaken, [this](Text sender, const VeltriaSDK::TurnModel& turn) {
        // A client may only move in its own name.
        if (turn.senderId == sender) turns->OnTurnTaken(turn);
    });
    // Only we resign for another, an absent opponent. Had we been away that long, the end data would follow.
    Receive(events.OnResigned, [this](Text sender, Text resignedId, bool playerLeft) {
        // With us as A and the opponent as B: B resigning B passes, A resigning B passes, but B
        // resigning A is dropped.
        if (resignedId == sender || sender == session->PlayerId()) OnResigned(resignedId, playerLeft);
    });
    Receive(events.OnOfferDraw, [this](Text sender, Text senderId, Text status) {
        if (senderId == sender && MayOffer(sender, status)) OnOfferDraw(sender, status);
    });
    Receive(events.OnClaimFiftyMoveDraw, [this](Text sender) {
        // Availability comes from this client's own board at the time the event is handled, not
        // from the claim.
        if (MayClaim(sender, session->Board()->fiftyMoveDrawAvailable)) OnClaimFiftyMoveDraw();
    });
    Receive(events.OnClaimThreefoldRepeatDraw, [this](Text sender) {
        if (MayClaim(sender, session->Board()->threefoldRepeatDrawAvailable)) OnClaimThreefoldRepreatDraw();
    });
    // The server takes the end data from the master alone.
    Listen(events.OnChallengeEndedInfoReceived, [this](const VeltriaSDK::ChallengeEndDataModel& endData) {
        session->WhenPlaying([this, endData] { matchEnd->OnChallengeEndedInfoReceived(endData); });
    });

    Listen(events.OnPlayerLeftEvent, [this] {
        session->WhenPlaying([this] {
            // Once a bot has taken the opponent's place, another departure must not start the
            // replacement again.
            if (!session->Match()->isBotMatch()) OnOpponentLeft();
        });
    });
    Listen(events.OnPlayerReturnedEvent, [this] { session->WhenPlaying([this] { OnOpponentReturned(); }); });
    // Otherwise a countdown from this match could run out during the next one.
    Listen(session->closed, [this] { opponentAutoResign.Stop(); });
    // The flag says whether the player wins, so the player's own expired timer passes false.
    Listen(playerTimerExpiredSignal, [this] { matchEnd->EndChallengeByTime(false); });
    Listen(opponentTimerExpiredSignal, [this] { matchEnd->EndChallengeByTime(true); });
}

Promise<BackendResult> MatchEvents::PlayerResign() {
    // Does not end the match here; that happens when the event returns through Receive. EchoOf
    // starts listening after the send, so it counts on the echo arriving after this call.
    session->Room().Resign(session->PlayerId(), false);
    return EchoOf(session->Events().OnResigned);
}

// Carries answers as well as offers: accepting and rejecting are just other values of status.
Promise<BackendResult> MatchEvents::PlayerOfferDraw(const std::string& status) {
    session->Room().OfferDraw(session->PlayerId(), status);
    return EchoOf(session->Events().OnOfferDraw);
}

Promise<BackendResult> MatchEvents::ClaimFiftyMoveDraw() {
    session->Room().ClaimFiftyMoveDraw();
    return EchoOf(session->Events().OnClaimFiftyMoveDraw);
}

Promise<BackendResult> MatchEvents::ClaimThreefoldRepeatDraw() {
    session->Room().ClaimThreefoldRepeatDraw();
    return EchoOf(session->Events().OnClaimThreefoldRepeatDraw);
}

bool MatchEvents::MayOffer(const std::string& sender, const std::string& status) const {
    // A new offer is allowed even while another is open, and then replaces it: if A offers and B
    // offers too, drawOfferedBy becomes B and only A may answer.
    if (status == OfferDrawStatus::OFFERED) return true;
    const MatchInfo& match = *session->Match();
    const bool isAnswer = status == OfferDrawStatus::ACCEPTED || status == OfferDrawStatus::REJECTED;
    // An answer needs an open offer from the other side. After A offers, A cannot accept but B
    // can; once B has, the status is no longer OFFERED and a late rejection fails.
    return isAnswer && match.drawOfferStatus == OfferDrawStatus::OFFERED && match.drawOfferedBy != sender;
}

bool MatchEvents::MayClaim(const std::string& sender, bool isAvailable) const {
    // Compares two truths: on the player's turn only the player may claim, on the other turn only
    // someone else.
    return isAvailable && session->Board()->isPlayerTurn == (sender == session->PlayerId());
}

void MatchEvents::OnResigned(const std::string& resignedPlayerId, bool playerLeft) {
    if (!session->IsValidChallenge()) return;
    matchEnd->EndBackendChallenge(playerLeft ? GameEndReason::PLAYER_DISCONNECTED : GameEndReason::RESIGNATION,
                                  session->OtherThan(resignedPlayerId));
}

void MatchEvents::OnOfferDraw(const std::string& senderId, const std::string& status) {
    if (!session->IsValidChallenge() || matchEnd->isDecided) return;
    const MatchInfoPtr match = session->Match();
    // An answer leaves drawOfferedBy alone, so the signal below still tells whose offer was
    // answered.
    if (status == OfferDrawStatus::OFFERED) match->drawOfferedBy = senderId;
    match->drawOfferStatus = status;
    updateOfferDrawSignal->Dispatch({status, match->drawOfferedBy, session->OpponentId(), ""});
    if (status == OfferDrawStatus::ACCEPTED) matchEnd->EndBackendChallenge(GameEndReason::DRAW_BY_DRAW_OFFERED, "");
}

// Ends the match as a draw without testing the claim; for room events MayClaim has done that
// already.
void MatchEvents::OnClaim(GameEndReason reason) {
    if (session->IsValidChallenge()) matchEnd->EndBackendChallenge(reason, "");
}

void MatchEvents::OnOpponentLeft() {
    if (!session->IsValidChallenge() || matchEnd->isDecided) return;
    const MatchInfoPtr match = session->Match();
    // Unranked matches wait for the opponent to return. Ranked ones skip the wait and go on
    // against a bot at once.
    if (!match->isRanked) {
        // A second departure starts the full countdown again instead of leaving two running.
        opponentAutoResign.Stop();
        opponentAutoResign = Delay(OPPONENT_AUTO_RESIGN_TIMER, &MatchEvents::ResignForAbsentOpponent);
        return opponentPingedForConnectionSignal->Dispatch(false, OPPONENT_AUTO_RESIGN_TIMER);
    }

    Log::Warning("On pponent auto resign");
    // The bot plays under the opponent's id, so the ids in the session and the verdict still fit.
    // Its difficulty follows the player's rating, not that of the opponent who left.
    match->botId = session->OpponentId();
    match->botDifficulty = BotProfile::DifficultyFor(playerModel->eloScore);
    session->Board()->isAiGame = true;
    // On the player's turn the bot hears of the move in the usual way.
    if (!session->Board()->isPlayerTurn) turns->HandleActiveMove();
}

void MatchEvents::OnOpponentReturned() {
    opponentAutoResign.Stop();
    // The countdown is stopped even without a match, but then there is nobody to tell.
    if (session->Match()) opponentPingedForConnectionSignal->Dispatch(true, 0);
}

void MatchEvents::ResignForAbsentOpponent() {
    if (!session->IsValidChallenge()) return;
    // Against a bot the result is applied directly. Otherwise it goes through the room and comes
    // back with our own id as sender, which the OnResigned listener accepts for another player.
    if (session->Match()->isBotMatch()) return OnResigned(session->OpponentId(), true);
    session->Room().Resign(session->OpponentId(), true);
}

} // namespace Quorvex
