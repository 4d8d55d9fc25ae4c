/*
 * Forwards each operation of IMatchBackend to one of six injected classes and registers those
 * classes with the injector. The facade keeps no match state of its own: what the classes share,
 * such as the room, the match and the closed signal, sits in MatchSession. Nearly every call goes
 * to a single class; AddChallengeListeners is the one that fans out.
 */
#include "features/backend/IMatchBackend.h"
#include "features/backend/match/LeftMatches.h"
#include "features/backend/match/MatchChat.h"
#include "features/backend/match/MatchEvents.h"
#include "features/backend/match/Matchmaking.h"
#include "features/backend/match/Reconnection.h"

namespace Quorvex {
namespace {

/// Hands each operation to the class of its concern.
class MatchBackend : public IMatchBackend {
    using Answer = Promise<BackendResult>;
    using Text = const std::string&;

public:
    void AddConnectionListeners() override { reconnection->AddConnectionListeners(); }
    // Each call adds a new set of listeners, so one call has to serve for all matches. The part in
    // LeftMatches hears pushed user messages, which also concern matches that are no longer open
    // here.
    void AddChallengeListeners() override {
        events->AddChallengeListeners();
        chat->AddChallengeListeners();
        leftMatches->AddChallengeListeners();
    }
    Answer Ping() override { return reconnection->Ping(); }
    void StartPinger() override { reconnection->StartPinger(); }
    void StopPinger() override { reconnection->StopPinger(); }

    Answer FindMatch(const ActionData& actionData) override { return matchmaking->FindMatch(actionData); }
    void StartBotMatch() override { matchmaking->StartBotMatch(); }
    Answer GetGameStartTime() override { return matchmaking->GetGameStartTime(); }
    Answer PlayerTurn(const PlayerTurnVO& turn) override { return turns->PlayerTurn(turn); }
    void BotMatchTakeTurn(const PlayerTurnVO& turn, bool isBotMove) override {
        turns->BotMatchTakeTurn(turn, isBotMove);
    }
    Answer PlayerResign() override { return events->PlayerResign(); }
    Answer PlayerOfferDraw(Text status) override { return events->PlayerOfferDraw(status); }
    Answer ClaimFiftyMoveDraw() override { return events->ClaimFiftyMoveDraw(); }
    Answer ClaimThreefoldRepeatDraw() override { return events->ClaimThreefoldRepeatDraw(); }
    Answer SendChatMessage(const ChatMessage& message) override { return chat->SendChatMessage(message); }
    Answer FriendOpSendStar() override { return chat->FriendOpSendStar(); }
    // The calls from here on apply an event directly, without the sender checks that MatchEvents
    // makes for what comes from the room.
    void OnResigned(Text playerId, bool playerLeft) override { events->OnResigned(playerId, playerLeft); }
    void OnOfferDraw(Text senderId, Text status) override { events->OnOfferDraw(senderId, status); }
    void OnClaimFiftyMoveDraw() override { events->OnClaimFiftyMoveDraw(); }
    void OnClaimThreefoldRepreatDraw() override { events->OnClaimThreefoldRepreatDraw(); }
    void OnOpponentLeft() override { events->OnOpponentLeft(); }
    void OnOpponentReturned() override { events->OnOpponentReturned(); }

private:
    Inject<Reconnection> reconnection;
    Inject<Matchmaking> matchmaking;
    Inject<MatchTurns> turns;
    Inject<MatchEvents> events;
    Inject<MatchChat> chat;
    Inject<LeftMatches> leftMatches;
};

} // namespace

void BindMatchBackend(Injector& injector) {
    // The class is local to this file, so callers can reach it only through the interface.
    injector.Bind<IMatchBackend, MatchBackend>();
    // Match classes read the current match from here and clean up on its closed signal, so they
    // have to see the same session.
    injector.Bind<MatchSession>();
    injector.Bind<Matchmaking>();
    injector.Bind<MatchTurns>();
    injector.Bind<MatchEvents>();
    injector.Bind<MatchChat>();
    // Not a member above: MatchEvents works through it, and reads its isDecided to ignore what
    // comes after the end.
    injector.Bind<MatchEnd>();
    injector.Bind<LeftMatches>();
    injector.Bind<Reconnection>();
}

} // namespace Quorvex
