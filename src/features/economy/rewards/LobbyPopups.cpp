/*
 * Leads the player through a chain of pop-ups on arrival in the lobby: rank promotion, GDPR
 * request, puzzle, rating, coin offer, daily event, balloon onboarding, balloon and spin wheel,
 * ended by lobbySequenceEndedSignal. Run starts the chain, and a step whose condition fails calls
 * its successor directly. A step that opens a dialog usually hands its closing signal and its
 * successor to ContinueAfter, which records the wait in waitingOn. When the signal comes,
 * ShowPopupAsync parks the successor in nextStep until the lobby is the current view again.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ABTest.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/app/PlayingPeriod.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/launch/ILaunchManager.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/IRateAppService.h"
#include "contracts/settings/SettingsSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "features/economy/rewards/ILobbyPopups.h"
#include "platform/storage/PlayerPrefs.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

// Holds the server time of the last puzzle in milliseconds; a stored 0 is read as no puzzle so
// far.
constexpr char PUZZLE_TIME_KEY[] = "puzzleTime";
// The bound is inclusive: in group "v2" a third game still counts as quiet, and the fourth does
// not.
constexpr int QUIET_GAMES_OF_GROUP_V2 = 3;

/// Each step shows its pop-up and waits for it to close, or passes straight to the next.
class LobbyPopups : public Owner, public ILobbyPopups {
public:
    void PostConstruct() {
        Listen(modelsResetSignal, [this] {
            // The coin offer is limited to one showing between two resets of the models, not to
            // one per visit.
            outOfCoinsPopupShown = false;
            // A step that is still parked would otherwise go on with models that have just been
            // reset.
            nextStep.Stop();
        });
    }

    void Run() override {
        // Drops a step that the last run left parked, so that two runs don't advance side by side.
        nextStep.Stop();
        // A new arrival starts afresh: a closing that the last run waited for must not lead on from there as well.
        if (waitingOn) Unlisten(*std::exchange(waitingOn, nullptr));
        // Nothing opens under the store's review sheet: the chain begins once it has been answered.
        if (rateAppService->IsPrompting()) {
            // Begin is run later by the routine, which also waits for the lobby to be the current
            // view.
            nextStep = ShowPopupAsync(&LobbyPopups::Begin);
            return;
        }
        Begin();
    }

private:
    using Step = void (LobbyPopups::*)();

    void Begin() {
        // The exchange reads and clears the flag in one go, so one promotion gives one dialog
        // however often the lobby is entered.
        if (!std::exchange(metaDataModel->ShowChampionshipNewRankDialog, false)) return RequestGDPR();
        // The wait is set up before the dialog is asked for, here and in the later steps, so that
        // even a closing sent during the dispatch is heard.
        ContinueAfter(*rankPromotedDlgClosedSignal, &LobbyPopups::RequestGDPR);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CHAMPIONSHIP_NEW_RANK_DLG);
    }

    void RequestGDPR() {
        const TimeSpan accountAge = TimeSpan::FromMilliseconds(serverClock->currentTimestamp() - player->creationDate);
        // This step waits for the end of a request, not of a dialog, and leads on to ShowPuzzle
        // without ContinueAfter or its wait for the lobby.
        ListenOnce(launchManager->GDPRRequestCompleted, &LobbyPopups::ShowPuzzle);
        // The argument says whether the account has reached the configured age: with a setting of
        // 30, an account of 29 minutes passes false and one of 30 passes true.
        launchManager->RequestGDPR(accountAge.TotalMinutes() >= settings->sessionDurationForGDPRinMinutes);
    }

    // Newcomers are spared this step and all that follow it.
    void ShowPuzzle() {
        // The chain stops here without reaching LoadLobby, so lobbySequenceEndedSignal is not sent
        // on this path.
        if (LaunchPrefs::LaunchCounter() == 1) return;

        const std::int64_t now = serverClock->currentTimestamp();
        const std::int64_t lastPuzzle = PlayerPrefs::GetLong(PUZZLE_TIME_KEY);
        // Without the test for 0, a missing time would be measured as a real one. With
        // unlockPuzzleAfterHours at 24, a difference of 23 hours is too soon and one of 24 is not.
        const bool tooSoon = lastPuzzle != 0 &&
                             TimeUtil::miliSecondsDifferenceInHours(now, lastPuzzle) < settings->unlockPuzzleAfterHours;
        if (tooSoon || appInfo->puzzleShownInTheSession) return ShowRateUsPopup();
        // Unlike the line above, this ends the whole chain instead of passing to the next step. It
        // is tested only when a puzzle is otherwise due.
        if (GamesOnThisDevice() <= QUIET_GAMES_OF_GROUP_V2 && abTest->NEW_USER_TEST_GROUP == "v2") return;

        // Works beside the stored time: even with a waiting period of 0 hours, the flag keeps a
        // second puzzle out of the same session.
        appInfo->puzzleShownInTheSession = true;
        ContinueAfter(*puzzleClosedSignal, &LobbyPopups::ShowRateUsPopup);
        puzzleService->StartPuzzle();
        // Kept in PlayerPrefs so that the waiting period carries on after the app is restarted.
        PlayerPrefs::SetLong(PUZZLE_TIME_KEY, now);
    }

    void ShowRateUsPopup() {
        if (!rateAppService->CanShowRateDialogue()) return ShowOutOfCoinsPopup();
        ContinueAfter(*rateAppDlgClosedSignal, &LobbyPopups::ShowOutOfCoinsPopup);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_RATE_APP_DLG);
    }

    void ShowOutOfCoinsPopup() {
        // A store without this pack yields null, and the step is then skipped, as the dialog would
        // have nothing to offer.
        const StoreItemPtr coinPack = store->items.GetOr("CoinPack1", nullptr);
        if (!IsShortOfCoins() || outOfCoinsPopupShown || !coinPack) return ShowDailyEventUnlockedAnimationPopup();
        outOfCoinsPopupShown = true;
        ContinueAfter(*spotCoinsPurchaseDlgClosedSignal, &LobbyPopups::ShowDailyEventUnlockedAnimationPopup);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_COIN_PURCHASE);
        // The dialog is navigated to first and then told which pack and ad placement it is for.
        updateSpotCoinsWatchAdDlgSignal->Dispatch(0, coinPack, AdPlacements::Rewarded_coins_popup);
        analytics->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_out_of_coins_lobby_popup);
    }

    void ShowDailyEventUnlockedAnimationPopup() {
        // The total must match exactly: with a threshold of 5, the dialog is due at 5 games, but
        // not at 4 or 6. The flag stops a repeat when the lobby is entered again at the same
        // total.
        if (TotalGames() != settings->unlockDailyEventAfterGames || preferences->dailyEventUnlockedAnimationPlayed)
            return ShowFloatingBalloonOnboarding();
        preferences->dailyEventUnlockedAnimationPlayed = true;
        ContinueAfter(*dailyEventDlgClosedSignal, &LobbyPopups::ShowFloatingBalloonOnboarding);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_DAILY_EVENTS_UNLOCK_DLG);
    }

    void ShowFloatingBalloonOnboarding() {
        // The introduction shares the balloon's own condition, so it is neither shown nor marked
        // as shown while no balloon is due. ShowFloatingBalloon tests that condition again after
        // the closing.
        if (preferences->isFloatingBalloonOnboardingShown || !CanShowFloatingBalloon()) return ShowFloatingBalloon();
        preferences->isFloatingBalloonOnboardingShown = true;
        ContinueAfter(*balloonOnboardingClosedSignal, &LobbyPopups::ShowFloatingBalloon);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_FLOATING_HOTCHEST_ONBOARDING_DLG);
    }

    void ShowFloatingBalloon() {
        if (!CanShowFloatingBalloon()) return UnlockSpinWheel();
        // Starts the next interval: CanShowFloatingBalloon measures from this value.
        preferences->timeAtFloatingBalloonShownToday = static_cast<float>(MinutesPlayedToday());
        // Uses up the exception for players short of coins; from here on they wait for the
        // interval like others.
        if (IsShortOfCoins()) preferences->isFloatingBalloonShownDueToOutOfCoins = true;
        ContinueAfter(*balloonFlowCompletedSignal, &LobbyPopups::UnlockSpinWheel);
        startBalloonSignal->Dispatch(true);
        analytics->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_hot_air_balloon);
    }

    void UnlockSpinWheel() {
        // Here the threshold is a minimum, so a player whose total has already passed it still
        // gets the dialog, once.
        if (TotalGames() >= settings->unlockSpinWheelAfterGames && !preferences->spinWheelUnlockedAnimationPlayed) {
            preferences->spinWheelUnlockedAnimationPlayed = true;
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPIN_WHEEL_UNLOCK_DLG);
        }
        // Runs straight after the dispatch: this is the one dialog of the chain whose closing is
        // not waited for.
        LoadLobby();
    }

    void LoadLobby() {
        if (LaunchPrefs::IsFirstSession()) analytics->Event(AnalyticsEventId::onboarding_lobby_return);
        lobbySequenceEndedSignal->Dispatch();
    }

    /// Runs that overlap share one wait, the latest, so that a closing never takes a next step twice.
    void ContinueAfter(Signal<>& closed, Step next) {
        if (waitingOn) Unlisten(*waitingOn);
        waitingOn = &closed;
        ListenOnce(closed, [this, next] {
            // The subscription is spent once it has fired, so Run and ContinueAfter must find
            // nothing left to drop.
            waitingOn = nullptr;
            nextStep.Stop();
            nextStep = ShowPopupAsync(next);
        });
    }

    /// A closing may lead to another dialog. A pop-up cannot open over that, and would lose its only showing.
    Routine ShowPopupAsync(Step step) {
        // Lets the current frame finish, so that a dialog opened in answer to the closing can show
        // up in CurrentViewId before it is tested.
        co_await EndOfFrame();
        // There is no time limit: the step stays parked until both conditions hold, or until
        // nextStep is stopped.
        co_await Until([this] {
            return navigatorModel->CurrentViewId() == NavigatorViewId::LOBBY && !rateAppService->IsPrompting();
        });
        (this->*step)();
    }

    // Needs a game played today, and then either a first shortage of coins or enough play since
    // the last balloon. With an interval of 10 and a balloon at minute 12, minute 21 is too early
    // and minute 22 is due.
    bool CanShowFloatingBalloon() const {
        if (preferences->gamesPlayedPerDay < 1) return false;
        if (IsShortOfCoins() && !preferences->isFloatingBalloonShownDueToOutOfCoins) return true;
        return MinutesPlayedToday() - preferences->timeAtFloatingBalloonShownToday >=
               settings->balloonTriggerIntervalInMins;
    }

    // Adds the stretch since the app was resumed to the minutes already saved: 7 saved and 5 since
    // resuming make 12.
    double MinutesPlayedToday() const {
        return (DateTime::Now() - period->timeAtAppResumed).TotalMinutes() + preferences->minutesSpentToday;
    }

    // Short means having less than the first betting increment: if that is 100, 99 coins are short
    // and 100 are not. An empty list counts as not short, and front() must not be called on it.
    bool IsShortOfCoins() const {
        return !settings->bettingIncrements.empty() && player->coins < settings->bettingIncrements.front();
    }

    int TotalGames() const { return player->totalGamesWon + player->totalGamesLost + player->totalGamesDrawn; }

    // Sums the counters kept in the preferences, whereas TotalGames adds up results from the
    // player's model, so the two can differ.
    int GamesOnThisDevice() const {
        const Preferences& counts = *preferences;
        return counts.gameCount1m + counts.gameCount3m + counts.gameCount5m + counts.gameCount10m +
               counts.gameCount30m + counts.gameCountLong + counts.gameCountCPU;
    }

    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<RankPromotedDlgClosedSignal> rankPromotedDlgClosedSignal;
    Inject<PuzzleClosedSignal> puzzleClosedSignal;
    Inject<RateAppDlgClosedSignal> rateAppDlgClosedSignal;
    Inject<UpdateSpotCoinsWatchAdDlgSignal> updateSpotCoinsWatchAdDlgSignal;
    Inject<SpotCoinsPurchaseDlgClosedSignal> spotCoinsPurchaseDlgClosedSignal;
    Inject<DailyEventDlgClosedSignal> dailyEventDlgClosedSignal;
    Inject<FloatingBalloonOnboardingClosedSignal> balloonOnboardingClosedSignal;
    Inject<StartHotChestBalloonAnimationSingal> startBalloonSignal;
    Inject<FloatingBalloonRewardFlowCompletedSignal> balloonFlowCompletedSignal;
    Inject<LobbySequenceEndedSignal> lobbySequenceEndedSignal;

    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
    Inject<IStoreSettingsModel> store;
    Inject<IAppInfoModel> appInfo;
    Inject<IMetaDataModel> metaDataModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<ABTest> abTest;
    Inject<PlayingPeriod> period;

    Inject<IServerClock> serverClock;
    Inject<ILaunchManager> launchManager;
    Inject<IPuzzleService> puzzleService;
    Inject<IRateAppService> rateAppService;
    Inject<IAnalyticsService> analytics;

    // Holds at most one parked step; it is stopped before another is put in its place.
    Routine nextStep;
    /// The closing that the chain waits for, if any.
    Signal<>* waitingOn = nullptr;
    bool outOfCoinsPopupShown = false;
};

} // namespace

void BindLobbyPopups(Injector& injector) {
    injector.Bind<ILobbyPopups, LobbyPopups>();
}

} // namespace Quorvex
