/*
 * Carries each turn from the player, the bot or the opponent to the board. A player's turn goes
 * out to the room and takes effect only when it comes back, while turns of a bot match skip the
 * room and enter through the session's inbox. OnTurnTaken is where they are applied: it filters
 * the turn, swaps the clocks, tells the board and then looks for an end of the match. The promise
 * in echo links PlayerTurn with the turn's return, or with the closing of the session.
 */
#include "features/backend/match/MatchTurns.h"

#include "contracts/multiplayer/Promotions.h"
#include "core/Log.h"

#include <algorithm>

namespace Quorvex {
namespace {

using Multiplayer::Chessboard;
using Multiplayer::ChessboardEvent;
using VeltriaSDK::TurnModel;

/// How far two honest clients' ideas of the server's time may be apart.
constexpr std::int64_t CLOCK_TOLERANCE_MS = 2000;

/// Empty for NONE.
std::string MoveFlagName(ChessMoveFlag flag) {
    const auto wire = WireFlagOf(flag);
    return wire ? std::string(wire->name) : "";
}

} // namespace

void MatchTurns::PostConstruct() {
    Listen(session->closed, [this] {
        // Stops a bot match's turn that still waits for the end of its frame, so that it is not
        // queued for a later match.
        StopAllRoutines();
        // A fresh promise is put in place before the old one is answered, so a handler that plays
        // a turn at once waits on the new one.
        std::exchange(echo, {}).Dispatch(BackendResult::TAKE_TURN_REQUEST_FAILED);
    });
}

Promise<BackendResult> MatchTurns::PlayerTurn(const PlayerTurnVO& move) {
    if (!session->IsValidChallenge()) return Promise<BackendResult>::Resolved(BackendResult::TAKE_TURN_REQUEST_FAILED);
    session->Room().TakeTurn(CreateTurnData(move, false));
    return echo;
}

void MatchTurns::BotMatchTakeTurn(const PlayerTurnVO& move, bool isBotMove) {
    if (session->IsValidChallenge()) BotMatchTurnTaken(CreateTurnData(move, isBotMove));
}

// The turn is taken by value because the routine goes on after its caller has returned.
Routine MatchTurns::BotMatchTurnTaken(TurnModel turn) {
    co_await EndOfFrame();
    session->WhenPlaying([this, turn] { OnTurnTaken(turn); });
}

// The time since the last move comes off the sender's clock: 60000 ms left and a move after 4000
// ms give a senderTimer of 56000. A bot's move carries the opponent's id and clock.
TurnModel MatchTurns::CreateTurnData(const PlayerTurnVO& move, bool isBotMove) const {
    const Chessboard& board = *session->Board();
    const std::int64_t now = serverClock->currentTimestamp();
    return {.from = move.fromSquare.fileRank.GetAlgebraicLocation(),
            .to = move.toSquare.fileRank.GetAlgebraicLocation(),
            .promotion = move.promo.value_or(""),
            .claimFiftyMoveDraw = move.claimFiftyMoveDraw,
            .claimThreefoldRepeatDraw = move.claimThreefoldRepeatDraw,
            .senderId = isBotMove ? session->OpponentId() : session->PlayerId(),
            .moveFlag = MoveFlagName(move.moveFlag),
            .lastMoveTimestamp = now,
            .senderTimer =
                (isBotMove ? board.backendOpponentTimer : board.backendPlayerTimer) - (now - board.lastMoveTime)};
}

void MatchTurns::OnTurnTaken(const TurnModel& turn) {
    const auto board = session->Board();
    auto& seen = session->Match()->movesList;
    const bool isMine = turn.senderId == session->PlayerId();
    // Drops turns after the decision, turns out of order and repeats, which would otherwise swap
    // the clocks a second time.
    if (matchEnd->isDecided || isMine != board->isPlayerTurn || std::ranges::count(seen, turn.ToString()) > 0) return;
    if (!isMine) {
        const auto move = ReadLegalMove(turn);
        if (!move) return Log::Error("Dropped a turn that is no legal move");
        board->opponentMove = *move;
    }

    // Recorded only after the legality check, so a rejected turn does not count as seen.
    seen.push_back(turn.ToString());
    matchEnd->OnTurnArrived();
    // Flips isPlayerTurn. From here on it names the side to move next, and HandleActiveMove relies
    // on that.
    SwapClocks(*board, turn);
    if (const std::int64_t left = board->OpponentTimeLeft(board->lastMoveTime); !isMine && left > 0)
        updateOpponentTimerSignal->Dispatch(left);
    HandleActiveMove();
    CheckForEnd(*board, turn);
    if (isMine) std::exchange(echo, {}).Dispatch(BackendResult::SUCCESS);
}

void MatchTurns::HandleActiveMove() {
    if (session->Board()->isPlayerTurn) return chessboardEventSignal->Dispatch(ChessboardEvent::OPPONENT_MOVE_COMPLETE);
    chessboardEventSignal->Dispatch(ChessboardEvent::PLAYER_MOVE_COMPLETE);
}

std::optional<ChessMove> MatchTurns::ReadLegalMove(const TurnModel& turn) const {
    const auto flag = MoveFlagNamed(turn.moveFlag);
    if (!flag) return std::nullopt;
    const auto promo = Multiplayer::GetPromoFromMove(*flag);

    for (const ChessMove& move : chessService->GetLegalMoves()) {
        // Promotions are compared as move flags, so that both sides of the comparison have the
        // same form. The move is then rebuilt with the piece from our own board, not from the
        // turn.
        if (move.from.GetAlgebraicLocation() == turn.from && move.to.GetAlgebraicLocation() == turn.to &&
            Multiplayer::GetMoveFlagFromPromo(move.promo) == Multiplayer::GetMoveFlagFromPromo(promo))
            return ChessMove{move.from, move.to, session->Board()->squares[move.from].piece, promo};
    }
    return std::nullopt;
}

// An honest turn's times are within the bounds, and so become the same on both clients.
void MatchTurns::SwapClocks(Chessboard& board, const TurnModel& turn) const {
    // Taking the later of the two times keeps the upper bound above the lower one even when our
    // clock is behind the last move; std::clamp is undefined with crossed bounds.
    const std::int64_t latest = std::max(serverClock->currentTimestamp(), board.lastMoveTime) + CLOCK_TOLERANCE_MS;
    const std::int64_t moveTime = std::clamp(turn.lastMoveTimestamp, board.lastMoveTime - CLOCK_TOLERANCE_MS, latest);
    std::int64_t& timer = board.isPlayerTurn ? board.backendPlayerTimer : board.backendOpponentTimer;
    const std::int64_t expected = timer - (moveTime - board.lastMoveTime);
    // With the last move at 100000, this one at 104000 and 60000 on the clock, 56000 is expected.
    // The sender's figure may lie between 54000 and 56000, so a claim of 60000 is cut to 56000.
    timer = std::clamp(turn.senderTimer, expected - CLOCK_TOLERANCE_MS, expected);
    board.lastMoveTime = moveTime;
    board.isPlayerTurn = !board.isPlayerTurn;

    if (!session->Match()->isSpeedChess) return;
    const std::int64_t left = board.isPlayerTurn ? board.PlayerTimeLeft(moveTime) : board.OpponentTimeLeft(moveTime);
    // The setting is in seconds. The gain is capped by the gap to the full duration: with 300000
    // in all, 299000 left and an increment of 5000, only 1000 is added.
    const std::int64_t increment = settingsModel->speedChessTimeIncrement * std::int64_t{1000};
    (board.isPlayerTurn ? board.playerTimeEarned : board.opponentTimeEarned) +=
        std::min(increment, board.gameDuration - left);
}

void MatchTurns::CheckForEnd(const Chessboard& board, const TurnModel& turn) {
    // The board's own result comes first, so a mating move wins even if its sender's clock has run
    // out. A draw claim counts only if our board also finds it available, and time is looked at
    // last.
    if (board.gameEndReason != GameEndReason::NONE) {
        matchEnd->EndBackendChallenge(board.gameEndReason,
                                      board.gameEndReason == GameEndReason::CHECKMATE ? turn.senderId : "");
    } else if (turn.claimFiftyMoveDraw && board.fiftyMoveDrawAvailable) {
        matchEnd->EndBackendChallenge(GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE, "");
    } else if (turn.claimThreefoldRepeatDraw && board.threefoldRepeatDrawAvailable) {
        matchEnd->EndBackendChallenge(GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE, "");
    } else if (std::min(board.PlayerTimeLeft(board.lastMoveTime), board.OpponentTimeLeft(board.lastMoveTime)) <= 0) {
        // The move was made between the flag's fall and the clock's next tick, or it waited too long for a link.
        matchEnd->EndChallengeByTime(board.isPlayerTurn);
    }
}

} // namespace Quorvex
