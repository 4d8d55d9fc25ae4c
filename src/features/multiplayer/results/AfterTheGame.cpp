#include "features/multiplayer/results/AfterTheGame.h"

#include "core/Log.h"
#include "features/multiplayer/results/Outcome.h"

#include <array>

namespace Quorvex::Multiplayer {
namespace {

/// What must hold for a row to be taken.
enum class Condition {
    Always,
    Ranked,
    RankedWithoutVideo,
    Onboarding,
    EventMatch,
    DrawOrDeclined,
    NotFollowedUp,
    Won,
    VideoWatched
};

/// Where a row leads: a dialog (`dialog`), or out of the game.
enum class Way { Dialog, Lobby, BackToLobby, Rank, RankAfterAd };

struct AfterGameRow {
    AfterGameStep from;
    Condition when;
    Way then;
    NavigatorEvent dialog = NavigatorEvent::NONE;
};

/// The order of the dialogs after an online game. For each step, the first row whose condition holds is taken.
/// `Lobby` goes to the lobby (after an ad, but for speed chess); `BackToLobby` leaves the dialog first; `Rank` opens
/// the championship's rank dialog, which leads to the lobby, and `RankAfterAd` shows an ad before it.
constexpr std::array AFTER_THE_GAME{
    AfterGameRow{AfterGameStep::GameEnded, Condition::Ranked, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_REWARDS_DLG},
    AfterGameRow{AfterGameStep::GameEnded, Condition::Always, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG},

    AfterGameRow{AfterGameStep::Rewards, Condition::Onboarding, Way::Lobby},
    AfterGameRow{AfterGameStep::Rewards, Condition::EventMatch, Way::Lobby},
    AfterGameRow{AfterGameStep::Rewards, Condition::DrawOrDeclined, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG},
    // The server pays no chests and no return of the bet for a game that it did not see played.
    AfterGameRow{AfterGameStep::Rewards, Condition::NotFollowedUp, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG},
    AfterGameRow{AfterGameStep::Rewards, Condition::Won, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG},
    AfterGameRow{AfterGameStep::Rewards, Condition::Always, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG},

    AfterGameRow{AfterGameStep::WinBonus, Condition::Always, Way::Dialog, NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG},

    AfterGameRow{AfterGameStep::DefeatOffer, Condition::VideoWatched, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG},
    AfterGameRow{AfterGameStep::DefeatOffer, Condition::Always, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG},
    AfterGameRow{AfterGameStep::DefeatClaim, Condition::Always, Way::Dialog,
                 NavigatorEvent::SHOW_MULTIPLAYER_RESULTS_DLG},

    AfterGameRow{AfterGameStep::Results, Condition::RankedWithoutVideo, Way::RankAfterAd},
    AfterGameRow{AfterGameStep::Results, Condition::Ranked, Way::Rank},
    AfterGameRow{AfterGameStep::Results, Condition::Always, Way::BackToLobby},
};

bool IsMet(Condition when, const AfterGameFacts& facts) {
    switch (when) {
    case Condition::Always: return true;
    case Condition::Ranked: return facts.results.isRanked;
    case Condition::RankedWithoutVideo: return facts.results.isRanked && !facts.isVideoWatchedInGame;
    case Condition::Onboarding: return facts.isOnboarding;
    case Condition::EventMatch: return facts.isEventMatch;
    case Condition::DrawOrDeclined: return IsDraw(facts.results) || facts.results.reason == GameEndReason::DECLINED;
    case Condition::NotFollowedUp: return !facts.results.followUps;
    case Condition::Won: return facts.results.playerWins;
    case Condition::VideoWatched: return facts.isVideoWatched;
    }
    return false;
}

} // namespace

std::vector<std::pair<AfterGameStep, NavigatorEvent>> AfterTheGame::Dialogs() {
    std::vector<std::pair<AfterGameStep, NavigatorEvent>> dialogs;
    for (const AfterGameRow& row : AFTER_THE_GAME) {
        if (row.then == Way::Dialog) dialogs.emplace_back(row.from, row.dialog);
    }
    return dialogs;
}

void AfterTheGame::Leave(AfterGameStep from, const AfterGameFacts& facts) {
    const auto row = std::ranges::find_if(
        AFTER_THE_GAME, [&](const AfterGameRow& each) { return each.from == from && IsMet(each.when, facts); });
    if (row == AFTER_THE_GAME.end()) {
        Log::Fault(fmt::format("after the game: no row leads on from step {}", static_cast<int>(from)));
        return;
    }
    switch (row->then) {
    case Way::Dialog: return navigatorEventSignal->Dispatch(row->dialog);
    case Way::Lobby: matchExit->ToLobby(); return;
    case Way::BackToLobby:
        navigatorEventSignal->Dispatch(NavigatorEvent::ESCAPE);
        matchExit->ToLobby();
        return;
    case Way::Rank: matchExit->ToChampionship(false); return;
    case Way::RankAfterAd: matchExit->ToChampionship(true); return;
    }
}

} // namespace Quorvex::Multiplayer
