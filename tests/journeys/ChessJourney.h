#pragma once

#include "contracts/cpu/IOnboardingModel.h"
#include "journeys/Journey.h"
#include "support/ScriptedComputer.h"

namespace Quorvex {

/// A journey with the steps of playing chess.
class ChessJourney : public Journey {
protected:
    /// After a first `Launch`: accepts the terms and answers the coach's welcome.
    void BeginTutorial();
    /// Until the tutorial waits for the player at that step.
    void AwaitStep(OnboardingStep step);
    /// From the tutorial's first step to its mate. `beforeTap` runs at each step.
    void PlayTutorial(const std::function<void()>& beforeTap = [] {});
    /// From the end of the tutorial's game to the lobby, taking "darkCard" or "woodCard" and any daily reward.
    void TakeTutorialGift(const std::string& card = "woodCard");
    /// From the gift's opening on.
    void ChooseTutorialSet(const std::string& card = "woodCard");
    /// All of these: from a first `Launch` to the lobby.
    void FinishTutorial();

    /// Puts `computer` in the engine's place, until the next launch.
    void ScriptComputer(std::deque<std::string> moves);
    void StartComputerGame(ChessColor playerColor, bool powerMode = false);

    /// "e2e4", or "e7e8n" with the choice of piece. On either game screen.
    void TapMove(const std::string& move);
    void DragMove(const std::string& move);
    /// Until the computer's reply has been drawn, or the game is over.
    void AwaitComputer();
    /// The pieces that the game screen shows, as the first field of a FEN.
    std::string DrawnPosition();

    ScriptedComputer computer;

private:
    void ChoosePromotion(const std::string& move);
};

} // namespace Quorvex
