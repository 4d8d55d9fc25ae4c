#pragma once

#include "contracts/chess/ChessTypes.h"
#include "platform/Strings.h"

namespace Quorvex::CPU {

/// Which way round the board is set up, and who is to move.
struct SetupChessboardVO {
    bool isPlayerWhite = false;
    ChessColor currentTurnColor = ChessColor::NONE;
};

/// Whom the player faces.
struct GameInfoVO {
    int cpuStrength = 0;
    bool isOnboarding = false;
};

/// How a game ended and what it pays.
struct ResultsVO {
    int coins = 0;
    int gems = 0;
    int rvGems = 0; ///< Offered for a video.
    int rvCoins = 0;
    GameEndReason gameEndReason = GameEndReason::NONE;
    bool playerWins = false;
    int powerupUsedCount = 0;
    bool isNewLevelUnlocked = false;
    int unlockedLevel = 0;
    bool powerMode = false;

    // The game screen adds these before it passes the results on to the results dialog.
    std::optional<LocalizedText> gameEndReasonStr; ///< Absent when the tutorial was skipped.
    bool isDraw = false;
    bool isOnboarding = false;
};

} // namespace Quorvex::CPU
