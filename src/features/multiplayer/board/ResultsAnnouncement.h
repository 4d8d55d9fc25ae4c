/*
 * Declares the closing step of a match, with one public entry that runs the private steps in a
 * fixed order. The class keeps no data of its own: its members are injected models, signals and
 * services, so whatever it changes is visible to the other users of those models.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/MatchAnalyticsSignal.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/IRewardsSettingsModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/results/AfterTheGame.h"

namespace Quorvex::Multiplayer {

/// The device's share of the end of a match: opens the results, settles the bet, reports the game, and drops the match
/// and its board.
class ResultsAnnouncement {
public:
    // Meant to run once per match: a second call would credit the bet again and raise the speed
    // chess level again.
    void Announce(const Chessboard& board, const MatchInfoPtr& match);

private:
    // Const because it takes a snapshot and must not alter the models it reads.
    ResultsVO BuildResults(const Chessboard& board, const MatchInfo& match) const;
    void RememberMatch(const MatchInfo& match);
    // The caller decides isBetReturned from the missing winner; it has no effect when the player
    // won.
    void SettleBet(const ResultsVO& results, bool isBetReturned);
    // Also publishes the inventory, so it runs even for a reward of 0.
    void FeedPiggyBank(std::int64_t reward);
    // The outcome is the finished text, such as player_drawn_by_stalemate.
    void ReportOnboarding(const MatchInfo& match, const std::string& outcome);

    Inject<FindMatchAction> findMatchAction;
    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<IRewardsSettingsModel> rewardsSettingsModel;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<ILeaguesModel> leaguesModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<AfterTheGame> afterTheGame;
    Inject<LoadSpeedChessCardSignal> loadSpeedChessCardSignal;
    Inject<BotMatchResultSignal> botMatchResultSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<SpecialHintAvailableSignal> specialHintAvailableSignal;
    Inject<DisableUndoBtnSignal> disableUndoBtnSignal;
    Inject<MatchAnalyticsSignal> matchAnalyticsSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

} // namespace Quorvex::Multiplayer
