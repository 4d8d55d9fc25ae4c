#pragma once

#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IInterstitialAdsService.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"

namespace Quorvex::Multiplayer {

/// The two ways out of a finished game. Each may wait for an ad.
class MatchExit : public Owner {
public:
    Routine ToLobby();
    /// For rated games: the rank dialog leads on to the lobby.
    Routine ToChampionship(bool showAd);

private:
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IInterstitialAdsService> interstitialAdsService;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<StartLobbyChampionshipTimerSignal> startLobbyChampionshipTimerSignal;
    Inject<ResetCareerprogressionViewSignal> resetCareerprogressionViewSignal;
};

} // namespace Quorvex::Multiplayer
