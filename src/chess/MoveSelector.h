#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/chess/IChessService.h"

namespace Quorvex {

/// The chances that the selection takes. The game rolls them; a referee tries every outcome.
class SelectionChance {
public:
    virtual ~SelectionChance() = default;
    /// Whether a roll from 0 to 99 falls below `percent`.
    virtual bool Roll(int percent) = 0;
    /// Whether a draw from [0, 1) falls below `share`.
    virtual bool Below(float share) = 0;
    /// From `min` up to but not including `max`; `min` when the range is empty.
    virtual int Range(int min, int max) = 0;

    /// The game's own, which draws from `Random`.
    static SelectionChance& Game();
};

/// Picks the computer's move from the engine's candidates so that a weaker level plays weaker, yet like a person.
class MoveSelector {
public:
    MoveSelector(IChessService& chessService, const AiMoveInputVO& vo, const std::vector<ChessMove>& candidates,
                 SelectionChance& chance = SelectionChance::Game())
        : chessService(chessService), vo(vo), candidates(candidates), count(static_cast<int>(candidates.size())),
          chance(chance) {}

    /// Throws if there is no candidate, or if the request does not fit the current position.
    const ChessMove& SelectMove();

    static bool IsReactionaryCaptureAvailable(IChessService& chessService, const AiMoveInputVO& vo,
                                              SelectionChance& chance = SelectionChance::Game());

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
    SelectionChance& chance;
    /// Whether the computer pays attention on this move.
    bool filterMoves = false;
};

} // namespace Quorvex
