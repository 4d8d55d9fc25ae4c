/*
 * Drives a match by dispatching the board's signals and polls the board's state between steps, so
 * that no move is made before the last one has settled. The end checks first wait for the game's
 * own result and then compare it with the server and, in the fuller form, with the peer.
 */
#include "journeys/match/MatchLogic.h"

#include <sstream>

namespace Quorvex {

void MatchLogic::AwaitTurn() {
    // The turn passes to the player while the opponent's piece is still moving, so isPlayerTurn
    // alone would let a tap come too early.
    Until(
        [this] { return Board().isPlayerTurn && !Board().isPlayerMoveInFlight && Board().opponentMoveRenderComplete; },
        40, "the player's turn");
}

void MatchLogic::Move(const std::string& text) {
    AwaitTurn();
    const ChessMove move = ChessMove::Parse(text);
    Get<Multiplayer::SquareClickedSignal>().Dispatch(move.from);
    Get<Multiplayer::SquareClickedSignal>().Dispatch(move.to);
    if (move.promo) Get<Multiplayer::PromoSelectedSignal>().Dispatch(*move.promo);
}

void MatchLogic::Play(const std::string& moves) {
    std::istringstream stream(moves);
    for (std::string move; stream >> move;) {
        // The side is chosen afresh for each move. While the player's own move is still in flight,
        // the next one already goes to the peer.
        if (Board().isPlayerTurn && !Board().isPlayerMoveInFlight) {
            Move(move);
        } else {
            PeerPlays(move);
        }
    }
}

std::string MatchLogic::Position() {
    return Get<IChessService>().GetFen();
}

void MatchLogic::ExpectEndHere(GameEndReason reason, const std::string& winnerId, double seconds) {
    const MatchInfo& match = AwaitEnd(seconds);
    EXPECT_EQ(match.gameEndReason, ToString(reason));
    EXPECT_EQ(match.winnerId, winnerId);
    EXPECT_EQ(Coins(), OnServer().coins);
    EXPECT_EQ(Get<IPlayerModel>().eloScore, OnServer().info.eloScore);
}

void MatchLogic::ExpectEnd(GameEndReason reason, const std::string& winnerId, double seconds) {
    ExpectEndHere(reason, winnerId, seconds);
    Until([this] { return peer->endData.has_value(); }, 5, "the peer's end data");
    EXPECT_EQ(peer->endData->gameEndReason, ToString(reason));
    EXPECT_EQ(peer->endData->winnerId.value_or(""), winnerId);
    EXPECT_EQ(Position(), peer->Fen());
    EXPECT_EQ(server->Requests("endChallenge"), server->Requests("startChallenge"));
}

} // namespace Quorvex
