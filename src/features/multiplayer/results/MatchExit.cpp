#include "features/multiplayer/results/MatchExit.h"

namespace Quorvex::Multiplayer {

Routine MatchExit::ToLobby() {
    if (std::exchange(isAwaitingAd, true)) co_return;
    startLobbyChampionshipTimerSignal->Dispatch();
    resetCareerprogressionViewSignal->Dispatch();
    toggleBannerSignal->Dispatch(false);
    if (!matchInfoModel->lastCompletedMatch->isSpeedChess) co_await interstitialAdsService->ShowAd(false);
    isAwaitingAd = false;
    loadLobbySignal->Dispatch();
}

Routine MatchExit::ToChampionship(bool showAd) {
    if (std::exchange(isAwaitingAd, true)) co_return;
    if (showAd) co_await interstitialAdsService->ShowAd(true);
    isAwaitingAd = false;
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CHAMPIONSHIP_NEW_RANK_DLG);
}

} // namespace Quorvex::Multiplayer
