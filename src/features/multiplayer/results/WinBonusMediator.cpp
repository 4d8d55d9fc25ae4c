/*
 * Runs the win bonus, where the player spends keys on chests and each opened chest is a reward
 * claimed by signal. A click remembers the chest and sends the claim, and the answer opens that
 * chest and uses up a key. When the first keys are gone a video is offered for more, and when
 * those are gone too the dialog leaves by itself. Declining or letting the countdown run out also
 * ends in Leave.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/results/AfterTheGame.h"
#include "features/multiplayer/results/EndDialogMediator.h"
#include "features/multiplayer/results/WinBonusView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// Hands out three keys, and three more for a video, and claims a reward for each.
class WinBonusMediator
    : public EndDialogMediator<WinBonusView, NavigatorViewId::MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG> {
    static constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_coin_rv_3_boxes;
    static constexpr int KEYS = 3;
    static constexpr double BONUS_SHARE_OF_BET = 0.2;
    static constexpr double TOP_PRIZE_SHARE = 0.7;

    void AddListeners() override {
        Listen(view.chestClicked, &WinBonusMediator::OnChestClicked);
        Listen(bonusRewardClaimedSignal, &WinBonusMediator::OnChestRewardClaimed);
        OnTap(*this, view.declineButton, &WinBonusMediator::Leave);
        Listen(view.countdown.expired, &WinBonusMediator::Leave);
        Listen(view.moreKeysButton.watchRequested, [this] {
            view.SetAwaitingVideo(true);
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        Listen(rewardedVideoResultSignal, &WinBonusMediator::OnVideoResult);
    }

    void OnResults(bool) override {
        keys = KEYS;
        hasVideoKeys = false;
        // Forgets a claim from the game before, so that a late answer to it opens nothing.
        claimedChest = nullptr;
    }

    void OnShow() override {
        // A repeated show must not lay out the chests again while some are already open.
        if (view.IsOpen()) return;
        // A bet of 1,000 gives 1,000 × 0.2 × 0.7 = 140. A fraction is cut off.
        const auto topPrize = static_cast<int>(results.betValue * BONUS_SHARE_OF_BET * TOP_PRIZE_SHARE);
        view.ShowChests(keys, topPrize, player->coins);
    }

    void OnChestClicked(BonusChest* chest) {
        // Tested before the running claim, so a player without keys gets the tooltip.
        if (keys == 0) return chest->noKeyTooltip.Show();
        if (claimedChest) return;
        claimedChest = chest;
        // Tells the receiver whether the claim belongs to the first keys or to those from the
        // video.
        claimBonusRewardSignal->Dispatch(hasVideoKeys);
    }

    Routine OnChestRewardClaimed(BackendResult result, int coins) {
        // Cleared whatever the result, or a failed claim would block the chests from then on.
        BonusChest* chest = std::exchange(claimedChest, nullptr);
        if (!chest || result != BackendResult::SUCCESS || !view.IsOpen()) co_return;
        // The key is spent here and not at the click, so a failed claim costs none. The view gets
        // the number left, 2 after the first chest.
        view.OpenChest(*chest, coins, player->coins, --keys);
        if (keys > 0) co_return;
        // The second set of keys is the last. The pause lets the player see the final prize before
        // the dialog leaves.
        if (hasVideoKeys) {
            co_await Seconds(3);
            co_return Leave();
        }
        co_await Seconds(1.5);
        view.OfferMoreKeys(settings->bonusCoinsRVTimer);
        analyticsService->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_coin_box_winner_bonus_rv);
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        // Results for other placements, or for a dialog closed meanwhile, must not hand out keys.
        if (placement != PLACEMENT || !view.IsOpen()) return;
        view.SetAwaitingVideo(false);
        if (result == AdsResult::NOT_AVAILABLE) view.moreKeysButton.ShowUnavailable();
        if (result != AdsResult::FINISHED) return;
        appInfo->rvWatchedInGameLoop = true;
        // Marks the claims that follow and makes the next empty key count end the bonus, so a game
        // opens six chests at most.
        hasVideoKeys = true;
        keys = KEYS;
        view.AddKeys(keys);
    }

    void Leave() {
        // The decline button, the countdown and the wait after the last chest can all lead here.
        // The check keeps a late one from leaving again once the dialog is no longer the current
        // one.
        if (IsCurrent()) afterTheGame->Leave(AfterGameStep::WinBonus, {.results = results});
    }

    int keys = 0;
    // True once a video has been watched to its end for this game's bonus.
    bool hasVideoKeys = false;
    /// The chest whose claim is under way. One at a time, or quick taps would open more chests than there are keys.
    BonusChest* claimedChest = nullptr;

    Inject<AfterTheGame> afterTheGame;
    Inject<IAppInfoModel> appInfo;
    Inject<IPlayerModel> player;
    Inject<ISettingsModel> settings;
    Inject<IAnalyticsService> analyticsService;
    Inject<ClaimBonusRewardSignal> claimBonusRewardSignal;
    Inject<BonusRewardClaimedSignal> bonusRewardClaimedSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
};

} // namespace

void BindWinBonus(Context& context) {
    // Made ahead while the first game is played, as the dialogs at its end follow one another.
    context.PrepareAt<WinBonusView>({&WhenShown<NavigatorViewId::MULTIPLAYER>});
    context.AddViewOnDemand<WinBonusView, WinBonusMediator>(
        Layer::Dialogs,
        {&Context::WakeOn<Multiplayer::UpdateResultDialogSignal>, &Context::WakeOn<BonusRewardClaimedSignal>});
    ReleaseInLobby<WinBonusView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
