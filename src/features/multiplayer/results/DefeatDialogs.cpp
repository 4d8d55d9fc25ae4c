/*
 * Runs the two dialogs that give a defeated player part or all of the bet back for watching a
 * video. Both mediators take in the results before they are shown and work out the amount with the
 * same function, so the coins offered equal the coins that fly. The offer ends by refusal, by
 * timeout or by a finished video, and the video leads to the claim dialog, which plays its
 * animation and moves on by itself. Neither names its successor: each reports its step to
 * `AfterTheGame`.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/settings/IAudioService.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/results/AfterTheGame.h"
#include "features/multiplayer/results/EndDialogMediator.h"
#include "features/multiplayer/results/VideoButton.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/CounterService.h"
#include "widgets/DialogView.h"
#include "widgets/OfferCountdown.h"
#include "widgets/OnTap.h"
#include "widgets/Particles.h"

namespace Quorvex::Multiplayer {
namespace {

// Used both to request the video and to recognise its result.
constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_coin_bet_return;

// Speed chess returns the whole bet. Otherwise the cast drops the fraction: a bet of 25 at a ratio
// of 0.5 gives 12.
std::int64_t BetReturn(const ResultsVO& results, bool isSpeedChess, const ISettingsModel& settings) {
    if (isSpeedChess) return results.betValue;
    return static_cast<std::int64_t>(settings.betLossAversionRatio * static_cast<float>(results.betValue));
}

/// Offers coins back for a video until its countdown runs out.
class DefeatCollectView : public DialogView {
public:
    void SetReward(std::int64_t coins) const { rewardCount.SetText(FormatUtil::Gain(coins)); }

    // Restores what `AwaitVideo` switched off, so the same view can make an offer again.
    void ShowOffer(int seconds) {
        EnableButtons(true);
        countDownTimer.SetAlpha(1);
        countdown.Start(seconds);
        Show();
    }

    // The countdown must stop here, since its expiry counts as a refusal and would leave the
    // dialog while the video plays.
    void AwaitVideo() {
        countdown.Stop();
        countDownTimer.SetAlpha(0);
        EnableButtons(false);
    }

    void EnableButtons(bool enable) const {
        collectButton.SetEnabled(enable);
        declineButton.SetEnabled(enable);
    }

    VideoButton collectButton{this, "collectButton"};
    Button declineButton{this, "declineButton"};
    Label countDownTimer{this, "countDownTimer"};
    // Declared after `countDownTimer`, which it is built from; members are initialised in the
    // order of declaration.
    OfferCountdown countdown{countDownTimer};

private:
    // Keeps a hidden dialog from running out later and declining on its own.
    void OnDisable() override { countdown.Stop(); }

    Label rewardCount{this, "rewardCount"};
};

class DefeatCollectMediator
    : public EndDialogMediator<DefeatCollectView, NavigatorViewId::MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG> {
    void AddListeners() override {
        OnTap(*this, view.declineButton, &DefeatCollectMediator::Decline);
        Listen(view.countdown.expired, &DefeatCollectMediator::Decline);
        Listen(view.collectButton.watchRequested, [this] {
            view.AwaitVideo();
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        Listen(rewardedVideoResultSignal, &DefeatCollectMediator::OnVideoResult);
    }

    void OnResults(bool isSpeedChess) override { view.SetReward(BetReturn(results, isSpeedChess, *settings)); }

    void OnShow() override {
        // A repeated show must not restart the countdown or report the ad opportunity twice.
        if (view.IsOpen()) return;
        view.ShowOffer(settings->betLossAversionTimer);
        analyticsService->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_coin_bet_return);
    }

    void Decline() {
        // The button and the countdown both end up here. The check drops a call that comes when
        // this dialog is no longer the current one.
        if (IsCurrent()) afterTheGame->Leave(AfterGameStep::DefeatOffer, {.results = results});
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        // The signal also reports videos of other placements, and a result may arrive after the
        // dialog has closed.
        if (placement != PLACEMENT || !view.IsOpen()) return;
        // Unless the video was finished, the dialog stays open with both buttons usable. The
        // countdown is not started again, so the player has to choose.
        view.EnableButtons(true);
        if (result == AdsResult::NOT_AVAILABLE) view.collectButton.ShowUnavailable();
        if (result != AdsResult::FINISHED) return;
        // The results dialog reads this flag when it is left, and a ranked game then skips the ad
        // before the rank.
        appInfo->rvWatchedInGameLoop = true;
        updatePlayerInventorySignal->Dispatch(player->GetPlayerInventory());
        // `isVideoWatched` selects the claim dialog in the table; without it the same step leads
        // to the results.
        afterTheGame->Leave(AfterGameStep::DefeatOffer, {.results = results, .isVideoWatched = true});
    }

    Inject<AfterTheGame> afterTheGame;
    Inject<IAppInfoModel> appInfo;
    Inject<IPlayerModel> player;
    Inject<ISettingsModel> settings;
    Inject<IAnalyticsService> analyticsService;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

/// Flies the returned coins into the balance.
class DefeatClaimView : public DialogView {
public:
    // Only displays the gain: it counts from `balance` to `balance + reward` and changes nothing
    // in the player model. The pill gets the old amount before it is hidden, so it shows that
    // amount when it reappears.
    Routine Play(std::int64_t balance, std::int64_t reward) {
        constexpr std::int64_t MAX_FLYING_COINS = 10;
        rewardCount.SetText(FormatUtil::Gain(reward));
        coinsPill.SetAmount(balance);
        coinsPill.SetActive(false);
        co_await Seconds(1);
        coinsPill.SetActive(true);
        audioService->Play(Sound::SFX_EFFECT_COIN_SPREAD);
        // One coin flies for each coin won, up to ten: a reward of 4 sends 4, a reward of 250
        // sends 10.
        particles.Fly("Coin", heap.WorldPosition(), coinsPill.WorldPosition(), std::min(reward, MAX_FLYING_COINS));
        co_await Seconds(1.5);
        co_await coinsPill.CountTo(balance + reward);
        co_await Seconds(0.5);
        coinsPill.SetActive(false);
    }

private:
    Node heap{this, "heap"};
    Label rewardCount{this, "rewardCount"};
    CurrencyPill coinsPill{this, "coinsPill"};
    Particles particles{this, "particles"};
    Inject<IAudioService> audioService;
};

class DefeatClaimMediator
    : public EndDialogMediator<DefeatClaimView, NavigatorViewId::MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG> {
    void OnResults(bool isSpeedChess) override {
        // Taken when the results arrive and not in `OnShow`. By then the inventory update sent
        // after the video may have changed `coins`, and `Play` would add the reward a second time
        // on screen.
        balance = player->coins;
        reward = BetReturn(results, isSpeedChess, *settings);
    }

    void OnShow() override {
        preferences->hasClaimedCheerupReward = true;
        // A second show while the dialog is open must not start another animation, which would
        // also leave the step twice.
        if (!view.IsOpen()) PlayAndLeave();
    }

    Routine PlayAndLeave() {
        view.Show();
        // If another view is shown meanwhile, `OnHide` stops the mediator's routines, so the step
        // is not left from a dialog that has already made way.
        co_await view.Play(balance, reward);
        afterTheGame->Leave(AfterGameStep::DefeatClaim, {.results = results});
    }

    std::int64_t balance = 0;
    std::int64_t reward = 0;

    Inject<AfterTheGame> afterTheGame;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
};

} // namespace

void BindDefeatDialogs(Context& context) {
    context.PrepareAt<DefeatCollectView>({&WhenShown<NavigatorViewId::MULTIPLAYER>});
    context.PrepareAt<DefeatClaimView>({&WhenShown<NavigatorViewId::MULTIPLAYER>});
    // Both views wake on the results signal because it carries the data they need before they are
    // shown.
    context.AddViewOnDemand<DefeatCollectView, DefeatCollectMediator>(
        Layer::Dialogs, {&Context::WakeOn<Multiplayer::UpdateResultDialogSignal>});
    context.AddViewOnDemand<DefeatClaimView, DefeatClaimMediator>(
        Layer::Dialogs, {&Context::WakeOn<Multiplayer::UpdateResultDialogSignal>});
    ReleaseInLobby<DefeatCollectView, &IMatchInfoModel::activeMatch>(context);
    ReleaseInLobby<DefeatClaimView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
