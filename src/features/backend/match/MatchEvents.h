#pragma once

#include "contracts/backend/ConnectionSignals.h"
#include "features/backend/match/MatchTurns.h"

namespace Quorvex {

/// Sends the player's resignations, offers and claims, and applies those of both players. The opponent's client is not
/// trusted: an event counts only when its real sender was entitled to it.
class MatchEvents : public Owner {
public:
    void AddChallengeListeners();

    // Each answers when its event has come back from the room, or CANCELED when the match ends first.
    Promise<BackendResult> PlayerResign();
    Promise<BackendResult> PlayerOfferDraw(const std::string& status);
    Promise<BackendResult> ClaimFiftyMoveDraw();
    Promise<BackendResult> ClaimThreefoldRepeatDraw();

    // These check nothing but that there is a match.
    void OnResigned(const std::string& resignedPlayerId, bool playerLeft);
    void OnOfferDraw(const std::string& senderId, const std::string& status);
    void OnClaimFiftyMoveDraw() { OnClaim(GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE); }
    void OnClaimThreefoldRepreatDraw() { OnClaim(GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE); }

    /// A bot takes the seat of a rated match; in a friendly one the opponent has half a minute to return.
    void OnOpponentLeft();
    void OnOpponentReturned();

private:
    template <class... Values, class Handler>
    void Receive(Signal<Values...>& event, Handler handler);
    template <class... Values>
    Promise<BackendResult> EchoOf(Signal<Values...>& event);

    bool MayOffer(const std::string& sender, const std::string& status) const;
    bool MayClaim(const std::string& sender, bool isAvailable) const;
    void OnClaim(GameEndReason reason);
    void ResignForAbsentOpponent();

    TaskHandle opponentAutoResign;
    Inject<MatchSession> session;
    Inject<MatchTurns> turns;
    Inject<MatchEnd> matchEnd;
    Inject<IPlayerModel> playerModel;
    Inject<UpdateOfferDrawSignal> updateOfferDrawSignal;
    Inject<OpponentPingedForConnectionSignal> opponentPingedForConnectionSignal;
    Inject<Multiplayer::PlayerTimerExpiredSignal> playerTimerExpiredSignal;
    Inject<Multiplayer::OpponentTimerExpiredSignal> opponentTimerExpiredSignal;
};

} // namespace Quorvex
