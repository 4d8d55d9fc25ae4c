#pragma once

#include "contracts/chess/ChessTypes.h"
#include "core/Enum.h"

namespace Quorvex {

/// The steps of the scripted first game, in order.
QUORVEX_ENUM(OnboardingStep, TapToSelect, TapToMove, AIMove1, MoveBishop1, MoveBishop2, AIMove2, MoveQueen1, MoveQueen2,
             AIMove3, Hints, Checkmate1, Checkmate2, MatchComplete, StartMatch, Done);

/// The script of a new player's first game and how far it has come.
class IOnboardingModel {
public:
    virtual ~IOnboardingModel() = default;

    bool isOnboardingInProgress = false;
    OnboardingStep onboardingProgress = OnboardingStep::TapToSelect;
    int coinsReward = 0;
    int gemsReward = 0;

    /// The square that the player must tap; absent at the steps that ask for none.
    virtual std::optional<FileRank> GetPlayerFileRank(OnboardingStep step) const = 0;
    virtual ChessMove GetAIMove(OnboardingStep step) const = 0;
    virtual void SetOnboardingComplete() = 0;
};

} // namespace Quorvex
