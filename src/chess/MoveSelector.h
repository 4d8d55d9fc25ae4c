#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/chess/IChessService.h"

namespace Quorvex {

/// Picks the computer's move from the engine's candidates so that a weaker level plays weaker, yet like a person.
class MoveSelector {
public:
    MoveSelector(IChessService& chessService, const AiMoveInputVO& vo, const std::vector<ChessMove>& candidates)
        : chessService(chessService), vo(vo), candidates(candidates), count(static_cast<int>(candidates.size())) {}

    /// Throws if there is no candidate, or if the request does not fit the current position.
    const ChessMove& SelectMove();

    static bool IsReactionaryCaptureAvailable(IChessService& chessService, const AiMoveInputVO& vo);

private:
    int ChooseFiltered();
    int ChooseUnfiltered();
    int DefaultChoice() const;
    bool ReachedEndGame() const;
    std::optional<int> MakeReactionaryCaptureMove() const;
    std::optional<int> MakeReactionaryEvasiveMove() const;

    /// The first candidate, walking from this one toward the best, that no rule cancels.
    int DispatchMove(int index) const;
    bool IsCancelled(const ChessMove& move) const;
    bool CancelMoveDueToFeedsOrWeakExchanges(const ChessMove& move) const;
    bool CancelMoveDueToFreeCaptureAvailable(const ChessMove& move) const;
    bool CancelMoveDueToRookRestriction(const ChessMove& move) const;
    bool CancelMoveDueToNonPromotion(const ChessMove& move) const;
    bool IsMovingPiece(const ChessMove& move, char kind) const;

    IChessService& chessService;
    const AiMoveInputVO& vo;
    const std::vector<ChessMove>& candidates;
    const int count;
    /// Whether the computer pays attention on this move.
    bool filterMoves = false;
};

} // namespace Quorvex
