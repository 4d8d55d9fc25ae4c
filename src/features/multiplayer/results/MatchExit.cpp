/*
 * Takes the player out of a finished game, to the lobby or to the championship's rank dialog, and
 * holds back that last step until any ad is over.
 */
#include "features/multiplayer/results/MatchExit.h"

namespace Quorvex::Multiplayer {

Routine MatchExit::ToLobby() {
    startLobbyChampionshipTimerSignal->Dispatch();
    resetCareerprogressionViewSignal->Dispatch();
    toggleBannerSignal->Dispatch(false);
    // Speed chess goes on without an ad. `lastCompletedMatch` must be set by now.
    if (!matchInfoModel->lastCompletedMatch->isSpeedChess) co_await interstitialAdsService->ShowAd(false);
    loadLobbySignal->Dispatch();
}

Routine MatchExit::ToChampionship(bool showAd) {
    if (showAd) co_await interstitialAdsService->ShowAd(true);
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CHAMPIONSHIP_NEW_RANK_DLG);
}

} // namespace Quorvex::Multiplayer
