#pragma once

#include "chess/ChessBindings.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/chess/IChessService.h"
#include "core/Clock.h"
#include "core/Injector.h"

#include <chrono>
#include <thread>

namespace Quorvex {

/// The computer opponent's move, awaited frame by frame on virtual time. An engine that searches by its own clock
/// needs the wall clock to go on as well: each frame then lasts at least `frame`.
inline ChessMove AwaitAiMove(Owner& owner, IChessAiService& ai, const AiMoveInputVO& vo,
                             std::chrono::milliseconds frame = {}) {
    std::optional<ChessMove> move;
    ai.GetAiMove(vo).Then(owner, [&](FileRank from, FileRank to, const std::optional<std::string>& promo) {
        move = {from, to, vo.squares[from].piece, promo};
    });
    while (!move) {
        Clock::Advance(Clock::FRAME_SECONDS);
        if (frame.count() > 0) std::this_thread::sleep_for(frame);
    }
    return *move;
}

/// While it lives, every search of the computer opponent ends after a fixed number of nodes instead of by the clock,
/// so that games repeat whatever else the machine is doing.
struct FixedWork {
    FixedWork() { setenv("QUORVEX_ENGINE_NODES", "60000", 1); }
    ~FixedWork() { unsetenv("QUORVEX_ENGINE_NODES"); }
    FixedWork(const FixedWork&) = delete;
    FixedWork& operator=(const FixedWork&) = delete;
};

/// Lets the computer opponent play itself through the game's own services. It needs virtual time.
/// Draws are claimed as soon as they can be, so the engine is told that a player may claim one at fifty moves.
class SelfPlay : Owner {
public:
    struct Outcome {
        /// A draw is claimed as soon as it can be.
        GameEndReason reason = GameEndReason::NONE;
        ChessColor winner = ChessColor::NONE;
        int halfMoves = 0;
    };

    SelfPlay() { BindChess(injector); }

    /// Levels run from 1 to 10. An illegal move or a failed request throws.
    Outcome Play(const std::string& fen, int whiteLevel, int blackLevel) {
        auto& chess = injector.Get<IChessService>();
        auto& ai = injector.Get<IChessAiService>();
        AiMoveInputVO vo{.aiMoveDelay = AiMoveDelay::CPU, .mayClaimFiftyMoveDraw = true};
        chess.NewGame(fen, vo.squares);
        ai.AiMoveRequestInit();
        ai.NewGame();

        Outcome outcome;
        while (outcome.reason == GameEndReason::NONE) {
            vo.aiColor = chess.GetNextMoveColor();
            vo.playerColor = Opposite(vo.aiColor);
            vo.aiMoveNumber = outcome.halfMoves++ / 2 + 1;
            vo.cpuStrengthPct = static_cast<float>(vo.aiColor == ChessColor::WHITE ? whiteLevel : blackLevel) / 10;
            vo.fen = chess.GetFen();
            vo.history = chess.GetHistory();
            const ChessMove& move = vo.lastPlayerMove.emplace(AwaitAiMove(*this, ai, vo));
            outcome.reason = EndOrClaim(chess.MakeMove(move.from, move.to, move.promo, false, vo.squares));
        }
        if (outcome.reason == GameEndReason::CHECKMATE) outcome.winner = vo.aiColor;
        return outcome;
    }

private:
    static GameEndReason EndOrClaim(const ChessMoveResult& result) {
        if (result.gameEndReason != GameEndReason::NONE) return result.gameEndReason;
        if (result.isFiftyMoveRuleActive) return GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE;
        return result.isThreefoldRepeatRuleActive ? GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE
                                                  : GameEndReason::NONE;
    }

    Injector injector;
};

} // namespace Quorvex
