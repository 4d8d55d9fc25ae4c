#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"
#include "core/Promise.h"
#include "platform/scene/View.h"

namespace Quorvex {

/// What the two cards of rated play share: the progress through the leagues, a bet with its reward, and Play.
class BetCardView : public View {
public:
    void ShowBet(std::int64_t bet, std::int64_t reward) const;
    void ShowTrophiesAtStake(const League& league) const;
    void ShowNextLeague(const LeagueAsset& league, int trophies, int qualifyTrophies) const;
    void ShowTopLeague(const LeagueAsset& league, int trophies) const;

    Button playButton{this, "playButton"};
    Button infoButton{this, "infoButton"};

private:
    Label bettingValue{this, "bettingValue"};
    Label championshipReward{this, "championshipReward"};
    Image leagueBadge{this, "leagueBadge"};
    Label nextTitle{this, "nextTitle"};
    Label trophyProgressionBar{this, "trophyProgressionBar"};
    Label topLeagueTrophies{this, "topLeagueTrophies"};
    Label trophiesCountOnWins{this, "trophiesCountOnWins"};
    Label trophiesCountOnLosses{this, "trophiesCountOnLosses"};
};

/// The part of a bet card's mediator that does not depend on how the bet is chosen.
class BetCard : public Owner {
public:
    BetCard(const BetCardView& view, BetMode mode);

    void ShowLeague() const;
    /// Opens the time-control dialog, or the offer of coins when the player cannot afford the bet.
    void Play(std::int64_t bet) const;

private:
    const BetCardView& view;
    const BetMode mode;

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<LoadTimeSelectDlgSignal> loadTimeSelectDlgSignal;
    Inject<LoadSpotCoinPurchaseSignal> loadSpotCoinPurchaseSignal;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<ILeaguesModel> leaguesModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IOnboardingModel> onboardingModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<HoldLobbyTrophiesSignal> holdLobbyTrophiesSignal;

    /// The career dialog is yet to show the last win's trophies.
    bool isHoldingTrophies = false;
};

} // namespace Quorvex
