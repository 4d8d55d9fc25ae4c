/*
 * Answers what the tutorial expects next: a table gives the player's squares and a switch the
 * computer's replies.
 */
#include "features/cpu/model/OnboardingModel.h"

namespace Quorvex {
namespace {

using enum OnboardingStep;

constexpr std::pair<OnboardingStep, std::string_view> PLAYER_SQUARES[] = {
    {TapToSelect, "e2"}, {TapToMove, "e4"},  {MoveBishop1, "f1"}, {MoveBishop2, "c4"},
    {MoveQueen1, "d1"},  {MoveQueen2, "f3"}, {Checkmate1, "f3"},  {Checkmate2, "f7"},
};

} // namespace

void OnboardingModel::PostConstruct() {
    // Only the rewards are cleared; the tutorial's progress stays.
    Listen(modelsResetSignal, [this] { coinsReward = gemsReward = 0; });
}

std::optional<FileRank> OnboardingModel::GetPlayerFileRank(OnboardingStep step) const {
    // TapToMove gives e4, while a step without an entry, such as AIMove1, gives nullopt.
    for (const auto& [scriptedStep, square] : PLAYER_SQUARES)
        if (scriptedStep == step) return FileRank::FromAlgebraic(square[0], square[1]);
    return std::nullopt;
}

ChessMove OnboardingModel::GetAIMove(OnboardingStep step) const {
    switch (step) {
    case AIMove1: return ChessMove::Parse("a7a6");
    case AIMove2: return ChessMove::Parse("b8c6");
    // Serves the third reply and any other step.
    default: return ChessMove::Parse("h7h6");
    }
}

void OnboardingModel::SetOnboardingComplete() {
    isOnboardingInProgress = false;
    onboardingProgress = Done;
}

} // namespace Quorvex
