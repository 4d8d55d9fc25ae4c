#pragma once

#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/results/MatchExit.h"

#include <utility>
#include <vector>

namespace Quorvex::Multiplayer {

/// A step of what follows an online game: its end, and each dialog after it.
enum class AfterGameStep { GameEnded, Rewards, WinBonus, DefeatOffer, DefeatClaim, Results };

/// What the step that is left knows of the game and of how it was left.
struct AfterGameFacts {
    const ResultsVO& results;
    /// The game was the first one, against the bot that teaches the game.
    bool isOnboarding = false;
    bool isEventMatch = false;
    /// The dialog's own video was watched to its end.
    bool isVideoWatched = false;
    /// A video was watched since the game began, which spares the player the ad before the rank.
    bool isVideoWatchedInGame = false;
};

/// Leads from one step after a game to the next, by the table `AFTER_THE_GAME` (`AfterTheGame.cpp`), which holds the
/// whole order: each dialog asks it where to go instead of naming its successor.
class AfterTheGame {
public:
    void Leave(AfterGameStep from, const AfterGameFacts& facts);
    /// Each step with a dialog that may follow it: what the navigator must let that step's dialog open.
    static std::vector<std::pair<AfterGameStep, NavigatorEvent>> Dialogs();

private:
    Inject<MatchExit> matchExit;
    Inject<NavigatorEventSignal> navigatorEventSignal;
};

} // namespace Quorvex::Multiplayer
