/*
 * Shows the joined championship's standings after a game and leads the player from there to the
 * lobby. `OnShow` fills the page and subscribes the countdown, and leaderboard updates fill it
 * again while it is open. `Continue` goes on directly, through an interstitial ad, or by asking
 * for a rewarded video whose result arrives in `OnVideoResult` and may lead to the consolation
 * page; `ContinueWithoutAds` takes gems instead. The ways out end in `loadLobbySignal`, and
 * `OnHide` stops whatever is still running.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IInterstitialAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ABTest.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/competition/standings/Standings.h"
#include "platform/Strings.h"
#include "platform/scene/Context.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/CounterService.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "wire/Items.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// The running championship's standings, and a page of consolation coins.
class ChampionshipNewRankDlgView : public DialogView {
public:
    // Puts back what an earlier use may have left behind: the consolation page, buttons switched
    // off by a tap, and a fade that was still running.
    void ShowStandingsPage() {
        Set("cheeringUp", false);
        EnableButtons(true);
        continueButton.KillTweens();
        continueButton.SetAlpha(0);
        continueButton.Tween().Fade(1, 0.5f).Delay(0.75f);
        Show();
    }

    // Takes 3.25 seconds in all: one second with the counter at 0, then 2.25 seconds for it to run
    // up to `coins` and be read. `OnVideoResult` awaits the whole of it before it loads the lobby.
    Routine PlayCheerUp(int coins) {
        Set("cheeringUp", true);
        cheerUpText.SetText(Tr("DynamicTable", "championshipCheerUpCoins", coins));
        counter.Reset(0);
        cheerUpContinueButton.KillTweens();
        cheerUpContinueButton.SetAlpha(0);
        cheerUpContinueButton.Tween().Fade(1, 0.5f).Delay(1);
        co_await Seconds(1);
        counter.SetValue(coins);
        co_await Seconds(2.25);
    }

    /// A count lasts no longer than the dialog is shown, since a hidden dialog may be let go in the next frame.
    void StopCount() { counter.Reset(counter.Value()); }

    void EnableButtons(bool enable) const {
        continueButton.Set("busy", !enable);
        continueWithoutAdsButton.SetEnabled(enable);
    }

    LeagueTitle leagueTitle{this, "leagueTitle"};
    Label championshipType{this, "championshipType"};
    Label countdown{this, "countdown"};
    Standings standings{this, "standings"};
    Button continueButton{this, "continueButton"};
    Button continueWithoutAdsButton{this, "continueWithoutAdsButton"};
    /// Leaves the consolation before it leaves by itself.
    Button cheerUpContinueButton{this, "cheerUpContinueButton"};

private:
    Label cheerUpText{this, "cheerUpText"};
    CounterService counter{Find("cheerUpCoins")};
};

/// Leads from a rated game to the lobby: directly, through an ad or a consolation video, or for gems.
class ChampionshipNewRankDlgMediator
    : public ScreenMediator<ChampionshipNewRankDlgView, NavigatorViewId::CHAMPIONSHIP_NEW_RANK_DLG> {
    static constexpr AdPlacements CHEER_UP_PLACEMENT = AdPlacements::Rewarded_collect_lose_reward;
    static constexpr auto& SKIP_AD_ITEM = Wire::Item::ContinueWithoutAd;
    static constexpr int GEMS_PER_LEVEL = 5;
    // 167 hours are 601,200,000 ms, one hour short of seven days. The product still fits in an
    // `int`, in which it is computed before it is widened.
    static constexpr std::int64_t PRICE_RESET_MS = 167 * 3'600'000;

    void OnRegister() override {
        // Opening the dialog fills it from the model.
        ListenFromNow(updateTournamentLeaderboardSignal, [this] {
            if (view.IsOpen()) FillStandings();
        });
        Listen(rewardedVideoResultSignal, &ChampionshipNewRankDlgMediator::OnVideoResult);
        OnTap(*this, view.continueButton, &ChampionshipNewRankDlgMediator::Continue);
        OnTap(*this, view.continueWithoutAdsButton, &ChampionshipNewRankDlgMediator::ContinueWithoutAds);
        // The lobby hides the dialog, which stops the consolation's own way there.
        OnTap(*this, view.cheerUpContinueButton, [this] { loadLobbySignal->Dispatch(); });
    }

    void OnShow() override {
        // A second show while the dialog is open would reset the page under the player and
        // subscribe the countdown again.
        if (view.IsOpen()) return;
        view.ShowStandingsPage();
        OfferContinueWithoutAds();
        FillStandings();
        // `FillStandings` has just set `joined`, so this check must follow it. A championship
        // without entries shows the waiting state until the requested leaderboard arrives and the
        // listener from `OnRegister` fills the table.
        if (joined && joined->entries.empty()) {
            view.standings.ShowPleaseWait();
            getTournamentLeaderboardSignal->Dispatch(joined->id, true);
        }
        schedulerService->Subscribe(*this, &ChampionshipNewRankDlgMediator::UpdateCountdown);
        analyticsService->Event(AnalyticsEventId::championship_popup);
    }

    void OnHide() override {
        // Without this check, hiding a dialog that is not open would still announce that it
        // closed.
        if (!view.IsOpen()) return;
        // Ends a consolation that `OnVideoResult` is still awaiting. If the player left early by
        // its button, the routine would otherwise load the lobby a second time.
        StopAllRoutines();
        schedulerService->UnSubscribe(*this);
        view.StopCount();
        view.Hide();
        toggleBannerSignal->Dispatch(false);
        // Whoever waits for this opens the next dialog, which must not happen in the middle of the navigator's step.
        Delay(0, [this] { rankPromotedDlgClosedSignal->Dispatch(); });
    }

    // Refreshes `joined` before anything reads it, as `UpdateCountdown` works from that field and
    // not from the model. With no joined championship the title and countdown are blank and the
    // table shows its empty state.
    void FillStandings() {
        joined = tournamentsModel->GetJoinedTournament();
        view.championshipType.SetText(joined ? ChampionshipTitle(*joined) : "");
        UpdateCountdown();
        if (joined)
            view.standings.Populate(*joined, player->id);
        else
            view.standings.ShowEmpty();
    }

    void UpdateCountdown() {
        if (!joined) return view.countdown.SetText("");
        const auto clock = ChampionshipClock(*joined, serverClock->currentTimestamp());
        // When `ChampionshipClock` has no value to give, the text falls back to a time left of
        // zero.
        view.countdown.SetText(Tr("DynamicTable", "globalEndsIn", clock.value_or(TimeUtil::FormatTimeLeft({}))));
    }

    void OfferContinueWithoutAds() {
        const MatchInfoPtr& match = matchInfoModel->lastCompletedMatch;
        // Hidden first, so that each early return below leaves the offer off.
        view.continueWithoutAdsButton.SetActive(false);
        if (!match || !match->isSpeedChess || !storeSettings->items.ContainsKey(SKIP_AD_ITEM)) return;

        const std::int64_t now = serverClock->currentTimestamp();
        // A reference, so assigning to it further down writes the preference itself. 0 means that
        // no offer has been made yet.
        std::int64_t& firstOffered = preferences->currentContinueWithoutAdStartTime;
        // The reset comes before the gem check, so the lower price decides. A player with 7 gems
        // at level 3 would face a price of 15, but after the reset it is 5 and the offer appears.
        if (firstOffered != 0 && now - firstOffered >= PRICE_RESET_MS) preferences->currentContinueWithoutAdLevel = 1;
        if (player->gems < SkipAdPrice()) return;
        // The period starts with the first offer the player can pay for, not with the first time
        // the dialog opens.
        if (firstOffered == 0) firstOffered = now;
        view.continueWithoutAdsButton.Set("price", std::to_string(SkipAdPrice()));
        view.continueWithoutAdsButton.SetActive(true);
    }

    Routine Continue() {
        view.EnableButtons(false);
        startLobbyChampionshipTimerSignal->Dispatch();
        // Clears `isCareerProgressionShown` in `CareerProgressionMediator`, so that a new rated
        // win can be celebrated on the way to the lobby. It therefore goes out before any path
        // below loads the lobby.
        resetCareerprogressionViewSignal->Dispatch();
        if (settings->blitzAdEventTriggered)
            analyticsService->Event(AnalyticsEventId::blitz_ad_event);
        else if (settings->careerAdEventTriggered)
            analyticsService->Event(AnalyticsEventId::career_ad_event);

        // Outside the default group, a win or a missing match skips the ads altogether. Any other
        // result, a draw included, may ask for the consolation video; this routine then ends and
        // `OnVideoResult` carries on. If the conditions for the video are not met, the
        // interstitial below is the way out.
        if (abTest->CHEER_UP_WIN != ABTest::CHEER_UP_WIN_DEFAULT) {
            const MatchInfoPtr& match = matchInfoModel->lastCompletedMatch;
            if (!match || match->winnerId == player->id) co_return loadLobbySignal->Dispatch();
            // The server pays the cheer-up only after a game that it saw played.
            if (match->followUps && !preferences->hasClaimedCheerupReward)
                co_return showRewardedAdSignal->Dispatch(CHEER_UP_PLACEMENT);
        }
        // Awaited, so that the lobby is not loaded until the ad call has finished.
        co_await interstitialAdsService->ShowAd(appInfo->rvWatchedInGameLoop);
        loadLobbySignal->Dispatch();
    }

    Routine OnVideoResult(AdsResult result, AdPlacements placement) {
        // The signal carries the results of other placements too, and a result may come after the
        // dialog has closed.
        if (placement != CHEER_UP_PLACEMENT || !view.IsOpen()) co_return;
        // This dialog has no other way out.
        if (result == AdsResult::NOT_AVAILABLE) co_return loadLobbySignal->Dispatch();
        // A video that was not watched to its end pays nothing; the buttons come back so that the
        // player can choose again.
        if (result != AdsResult::FINISHED) co_return view.EnableButtons(true);

        preferences->hasClaimedCheerupReward = false;
        const MatchInfoPtr& match = matchInfoModel->lastCompletedMatch;
        const auto coins = static_cast<int>(Wire::Rewards::CheerUpCoins(match->betValue));
        // The request is not awaited, so the consolation page starts without waiting for the
        // server's answer.
        backendService->AddCoins(
            coins, {{"reason", Quorvex::Wire::Rewards::Grant::CheerUp}, {"challengeId", match->challengeId}});
        co_await view.PlayCheerUp(coins);
        loadLobbySignal->Dispatch();
    }

    Routine ContinueWithoutAds() {
        analyticsService->Event(AnalyticsEventId::continue_witout_ads);
        view.EnableButtons(false);
        // The price is taken as a negative amount. On failure the level stays as it was and the
        // buttons work again.
        if (co_await backendService->AddGems(-SkipAdPrice(), {}) != BackendResult::SUCCESS)
            co_return view.EnableButtons(true);
        // Raised only after the payment, so the price just charged was the one shown. A first
        // purchase costs 5 gems and the next one 10, until the level is reset.
        ++preferences->currentContinueWithoutAdLevel;
        updatePlayerInventorySignal->Dispatch(player->GetPlayerInventory());
        loadLobbySignal->Dispatch();
    }

    int SkipAdPrice() const { return GEMS_PER_LEVEL * preferences->currentContinueWithoutAdLevel; }

    // Set by `FillStandings` and read by each countdown tick in between; null while no
    // championship is joined.
    JoinedTournamentPtr joined;

    Inject<ABTest> abTest;
    Inject<IAppInfoModel> appInfo;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
    Inject<IStoreSettingsModel> storeSettings;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IInterstitialAdsService> interstitialAdsService;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;
    Inject<IVLBackendService> backendService;
    Inject<GetTournamentLeaderboardSignal> getTournamentLeaderboardSignal;
    Inject<UpdateTournamentLeaderboardSignal> updateTournamentLeaderboardSignal;
    Inject<StartLobbyChampionshipTimerSignal> startLobbyChampionshipTimerSignal;
    Inject<ResetCareerprogressionViewSignal> resetCareerprogressionViewSignal;
    Inject<RankPromotedDlgClosedSignal> rankPromotedDlgClosedSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

} // namespace

void BindChampionshipNewRankDlg(Context& context) {
    // A rated game ends in it: made ahead while the game is played, and let go once left for the lobby, as its rows of
    // players are the heaviest of the dialogs at a game's end.
    context.PrepareAt<ChampionshipNewRankDlgView>({&WhenShown<NavigatorViewId::MULTIPLAYER>});
    context.ReleaseWhenHidden<ChampionshipNewRankDlgView>();
    context.AddViewOnDemand<ChampionshipNewRankDlgView, ChampionshipNewRankDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
