/*
 * Runs the shop screen, which offers a free chest for watching a video and a grid of coin packs.
 * On each showing the mediator fills the grid if it is stale, opens the view and reads the free
 * offer from the player's model, with a scheduler driving the countdown while the offer is not
 * due. Results of videos and purchases come back as signals and lead to the reward or purchase
 * dialog. The purchase itself is started by the tiles, not here.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/economy/catalogue/CoinPacks.h"
#include "features/economy/catalogue/TilesAhead.h"
#include "features/economy/shop/ShopCoinItemView.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/Controls.h"
#include "widgets/Effects.h"
#include "widgets/OnTap.h"
#include "widgets/ScrollList.h"

namespace Quorvex {
namespace {

// Sent with the request for a video and compared with each result, so both must use this same
// value.
constexpr auto FREE_COINS_PLACEMENT = AdPlacements::Rewarded_shop_coin_chest;
/// The packs whose tiles are begun before the shop is first made: those of the usual catalogue.
constexpr int PACKS_AHEAD = 4;
/// After each showing of the lobby, when the shop's layout is begun, and when the shop is made if it is not yet.
constexpr int BEGUN_AFTER_LOBBY_MS = 250;
constexpr int MADE_AFTER_LOBBY_MS = 500;

/// A free chest of coins for a video, and the coin packs.
class ShopView : public View {
public:
    void Open() {
        // The transition is played only when the view was inactive, so opening an open shop just
        // scrolls it to the top.
        if (!IsActive()) transition.Show();
        Show();
        scrollRect.ScrollToTop();
    }

    void Close() {
        // Stopped first, so that an opening still in progress does not go on working on a hidden
        // view.
        transition.Kill();
        Hide();
    }

    void UpdateFreeCoinsBtnView(bool available, std::int64_t maxReward) {
        Set("freeCoinsAvailable", available);
        freeCoinsBtn.SetEnabled(available);
        maxRewardTxt.SetText(Tr("DynamicTable", "shopFreeCoinsUptoCoins", maxReward));
    }

    void ShowTimeLeft(TimeSpan remaining) {
        timerTxt.SetText(Tr("DynamicTable", "shopFreeCoinsClaimIn", TimeUtil::FormatTimeLeft(remaining)));
    }

    /// Springs back to the top, where the free offer is.
    void ShowGems() { scrollRect.Tween().Property("contentY", 0, 0.5f).Ease(Ease::OutElastic); }

    Button freeCoinsBtn{this, "freeCoinsButton"};
    Tooltip videoUnavailableTooltip{this, "videoUnavailableTooltip"};
    TileGrid<ShopCoinItemView> packs{this, "coinPacks"};

private:
    ScrollView scrollRect{this, "scrollRect"};
    Label maxRewardTxt{this, "maxReward"};
    Label timerTxt{this, "freeCoinsTimer"};
    ShineSheen freeCoinsShine{this, "freeCoinsShine"};
    ViewTransitionEffect transition{this};
};

class ShopMediator : public ScreenMediator<ShopView, NavigatorViewId::SHOP> {
    using Self = ShopMediator;

public:
    void OnRegister() override {
        OnTap(*this, view.freeCoinsBtn, [this] {
            // Off from the tap onwards, so that a second tap cannot ask for another video;
            // OnRewardedVideoResult settles its state again.
            view.freeCoinsBtn.SetEnabled(false);
            showRewardedAdSignal->Dispatch(FREE_COINS_PLACEMENT);
        });
        packs.Register(storeAvailableSignal);
        ListenWhileShown(virtualGoodBoughtSignal,
                         [this](const VirtualGoodsTransactionVO& purchase) { OnCoinsPurchased(purchase); });
        // Sent by a coin tile in the shop when the player lacks the gems for it.
        Listen(outOfGemsSignal, [this] { view.ShowGems(); });
        // The free offer is in the player's model, which each showing reads.
        ListenWhileShown(freeCoinsAvailableSignal, [this] { UpdateFreeCoins(); });
        // Has to arrive before the FINISHED result of the same video, because
        // OnRewardedVideoResult puts the stored amount in the dialog.
        Listen(shopRvRewardClaimedSignal, [this](int coins) { chestReward = coins; });
        Listen(rewardedVideoResultSignal, &Self::OnRewardedVideoResult);
    }

private:
    void OnShow() override {
        // Comes before the opening, so that the view does not appear with outdated tiles.
        packs.FillIfStale();
        view.Open();
        UpdateFreeCoins();
        analytics->ScreenVisit(AnalyticsScreen::shop);
    }

    void OnHide() override {
        view.Close();
        // Ends the countdown, which would otherwise go on ticking for a hidden screen.
        schedulerService->UnSubscribe(*this);
    }

    // Brings the button, the maximum reward and the countdown in line with the model: an available
    // offer ends the ticking, and one still cooling down starts it.
    void UpdateFreeCoins() {
        // A call after OnHide would otherwise start the countdown again.
        if (!view.IsShown()) return;
        const bool available = playerModel->IsShopRvRewardAvailable();
        view.UpdateFreeCoinsBtnView(available, playerModel->shopRvMaxReward);
        if (available) {
            schedulerService->UnSubscribe(*this);
            analytics->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_shop_coin_chest);
        } else {
            schedulerService->Subscribe(*this, &Self::UpdateFreeRewardTimerText);
            // Sets the text at once instead of leaving the old one until the first tick.
            UpdateFreeRewardTimerText();
        }
    }

    void UpdateFreeRewardTimerText() {
        const std::int64_t remaining = playerModel->shopRvRewardCooldownTimestamp - serverClock->currentTimestamp();
        // At the end of the countdown the whole offer is refreshed. This relies on
        // IsShopRvRewardAvailable being true by then, since UpdateFreeCoins comes back here when
        // it is not.
        if (remaining <= 0) return UpdateFreeCoins();
        view.ShowTimeLeft(TimeSpan::FromMilliseconds(remaining));
    }

    void OnRewardedVideoResult(AdsResult result, AdPlacements placement) {
        // The signal also carries results for other placements, and a result that arrives while
        // the shop is hidden is not acted on.
        if (placement != FREE_COINS_PLACEMENT || !view.IsShown()) return;
        if (result == AdsResult::NOT_AVAILABLE) {
            view.videoUnavailableTooltip.Show();
            // No video was shown, so the offer still stands and the button must work again.
            return view.freeCoinsBtn.SetEnabled(true);
        }

        // Applies to an unfinished video as well: the tap turned the button off, and the model
        // decides whether it comes back.
        UpdateFreeCoins();
        if (result != AdsResult::FINISHED) return;
        // The dialog is navigated to before its contents are sent, as with the purchase dialog
        // below.
        Navigate(NavigatorEvent::SHOW_REWARD_DLG_V2);
        updateRewardDlgV2ViewSignal->Dispatch({.Rewards = {{"coins", chestReward}},
                                               .RVWatched = true,
                                               .ShowChest = true,
                                               .chestType = RewardDlgV2VO::ChestType::Blue});
    }

    void OnCoinsPurchased(const VirtualGoodsTransactionVO& purchase) {
        // Purchases of other goods come through the same signal and are left alone.
        if (purchase.buyItemShortCode != "coins") return;
        const int coins = purchase.buyQuantity;
        Navigate(NavigatorEvent::SHOW_PURCHASE_SUCCESS_DLG);
        // The pack is found by the number of coins bought, so this lookup depends on the quantity
        // matching a pack in the store.
        updatePurchaseSuccessDlgSignal->Dispatch(store->GetItemByCoinsValue(coins));

        // For 5000 coins the context reads "5000_coins_pack", while the report below names the
        // item "coins_5000".
        analytics->Event(AnalyticsEventId::shop_purchase, AnalyticsParameter::context,
                         fmt::format("{}_coins_pack", coins));
        ReportCoinPurchase(*analytics, purchase, "shop", fmt::format("coins_{}", coins));
    }

    Inject<IAnalyticsService> analytics;
    Inject<IPlayerModel> playerModel;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;
    Inject<IStoreSettingsModel> store;
    Inject<FreeCoinsAvailableSignal> freeCoinsAvailableSignal;
    Inject<OutOfGemsSignal> outOfGemsSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShopRvRewardClaimedSignal> shopRvRewardClaimedSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<StoreAvailableSignal> storeAvailableSignal;
    Inject<UpdatePurchaseSuccessDlgSignal> updatePurchaseSuccessDlgSignal;
    Inject<UpdateRewardDlgV2ViewSignal> updateRewardDlgV2ViewSignal;
    Inject<VirtualGoodBoughtSignal> virtualGoodBoughtSignal;
    // Keeps the amount last claimed, as the video's result does not carry it; 0 until the first
    // claim.
    int chestReward = 0;
    /// The free offer's pictures depend on whether it is there; the opening sets that again.
    TilesAhead<ShopCoinItemView> packs{
        *this, view, view.packs, [this] { return ItemsOfKind(*store, StoreItemKind::COIN_PACK); },
        [this] { view.UpdateFreeCoinsBtnView(playerModel->IsShopRvRewardAvailable(), playerModel->shopRvMaxReward); }};
};

} // namespace

void BindShop(Context& context) {
    // Not at the start, but before its first opening, while the lobby idles: its layout and its tiles are begun, and
    // then it is made and filled.
    context.AddViewOnDemand<ShopView, ShopMediator>(
        Layer::Screens, {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, MADE_AFTER_LOBBY_MS>});
    // Preparation begins 250 ms after the lobby is shown and the shop is made no sooner than 500
    // ms, which gives the layout and tiles a head start.
    constexpr auto begun = &AWhileAfterShown<NavigatorViewId::LOBBY, BEGUN_AFTER_LOBBY_MS>;
    context.PrepareAt<ShopView>({begun});
    context.PrepareRowsAt<ShopView, ShopCoinItemView>({begun}, PACKS_AHEAD);
}

} // namespace Quorvex
