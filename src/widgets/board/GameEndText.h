#pragma once

#include "contracts/chess/ChessTypes.h"
#include "platform/Strings.h"

namespace Quorvex {

/// The end of a game in words, as the player reads it.
struct GameEndText {
    GameEndReason reason;
    bool playerWins;
    std::string playerName = {};
    std::string opponentName = {};
    bool isCalledOff = false; ///< It ended without a winner, whatever the reason.

    bool IsDraw() const;
    /// "by checkmate"
    LocalizedText Reason() const;
    /// Who won, or that it was drawn.
    LocalizedText ResultLine() const;
    /// Who resigned or left, and otherwise the `Reason`.
    LocalizedText ReasonLine() const;
};

} // namespace Quorvex
