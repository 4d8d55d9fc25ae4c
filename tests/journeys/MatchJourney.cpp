/*
 * Pairs the game under test with a scripted second player on the same test server and takes the
 * two through a match. Launching creates the peer, seeking brings both sides in, in an order that
 * depends on who is to be master, and the waits return once the board has left its default state
 * or the match has ended. The listeners in `setUp` impose the wanted colour and position while the
 * match is made. They stay until the next search or the teardown, so they also act on a match that
 * follows without a new search.
 */
#include "journeys/MatchJourney.h"

#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"

namespace Quorvex {

void MatchJourney::LaunchWithPeer() {
    if (hasReferee) server->UseReferee();
    peer = std::make_unique<ScriptedPeer>(*server);
    for (const std::string& id : {PlayerId(), peer->id})
        server->Edit(id, [](Server::Player& player) { player.coins = COINS; });
    LaunchToLobby();
    Until([this] { return peer->IsConnected(); });
}

void MatchJourney::Seek(const MatchTerms& terms, const std::function<void()>& search) {
    // Listeners left by an earlier search would impose its terms on this match.
    setUp.CancelAll();
    // The master draws a colour only for a match that has none.
    setUp.Listen(Get<UpdateOfferDrawSignal>(), [this, terms] {
        const MatchInfoPtr match = Get<IMatchInfoModel>().activeMatch;
        if (match && match->playerColor == ChessColor::NONE && terms.isMaster) match->playerColor = terms.color;
    });
    // Both listeners copy `terms`, because they outlive this call. An absent `fen` is assigned as
    // well, so no earlier position is carried over.
    setUp.Listen(Get<StartGameSignal>(), [this, terms] { Board().overrideFen = terms.fen; });

    const bool isRandom = FindMatchAction::IsRandomMatch(terms.action);
    const auto peerSeeks = [&] {
        peer->color = Opposite(terms.color);
        peer->Seek({.action = terms.action,
                    .opponentId = PlayerId(),
                    .betValue = isRandom ? terms.bet : 0,
                    .isSpeedChess = terms.isSpeedChess});
        if (terms.fen) peer->SetPosition(*terms.fen);
        Until([this] { return peer->IsSeated(); }, 5, "the peer's seat");
    };

    // The side that is not master waits for the other: here the peer takes its seat before the
    // game searches, while a master game searches first and the peer joins once a current
    // challenge exists.
    if (!terms.isMaster) peerSeeks();
    if (search) {
        search();
    } else if (isRandom) {
        Get<FindMatchAction>().Random(
            {.actionCode = terms.action, .betValue = terms.bet, .isSpeedChess = terms.isSpeedChess});
    } else {
        Get<FindMatchAction>().Challenge(false, peer->id, terms.action);
    }
    if (!terms.isMaster) return;
    Until([this] { return Get<VeltriaSDK::Veltria>().Multiplayer.CurrentChallenge().has_value(); }, 10,
          "the player's seat");
    peerSeeks();
}

void MatchJourney::AwaitStart(double seconds) {
    // Bound by reference, so the wait notices a board that is created while it runs; a copy would
    // stay empty.
    const auto& board = Get<Multiplayer::IChessboardModel>().activeChessboard;
    Until([&] { return board && board->currentState != Multiplayer::CCS::Default; }, seconds, "the start of the match");
}

void MatchJourney::StartMatch(const MatchTerms& terms) {
    // The referee knows only the usual start.
    if (terms.fen) hasReferee = false;
    // `hasReferee` is read during the launch, so it has to be cleared before; in a game that
    // already runs this changes nothing on the server.
    if (!IsRunning()) LaunchWithPeer();
    Seek(terms);
    AwaitStart();
}

void MatchJourney::PeerPlays(const std::string& move) {
    Until([this] { return peer->IsToMove(); }, 5, "the peer's turn");
    const auto board = Get<Multiplayer::IChessboardModel>().activeChessboard;
    // Counted before the move: with 4 turns played, the wait ends when both the game's list and
    // the peer's hold at least 5.
    const std::size_t played = peer->turns.size();
    peer->Play(move);
    Until([&] { return board->moveList.size() > played && peer->turns.size() > played; }, 5, "the peer's " + move);
}

MatchInfo& MatchJourney::AwaitEnd(double seconds) {
    IMatchInfoModel& matches = Get<IMatchInfoModel>();
    // A completed match may remain from an earlier game, so the active one must be gone too.
    // Called before a second match is active, this would return the first.
    Until([&] { return !matches.activeMatch && matches.lastCompletedMatch; }, seconds, "the end of the match");
    return *matches.lastCompletedMatch;
}

Multiplayer::Chessboard& MatchJourney::Board() {
    const auto& board = Get<Multiplayer::IChessboardModel>().activeChessboard;
    if (!board) throw std::runtime_error("No match is running");
    return *board;
}

void MatchJourney::TearDown() {
    setUp.CancelAll();
    peer.reset();
    ChessJourney::TearDown();
}

} // namespace Quorvex
