/*
 * Offers coins to a player who is short of them, and takes the player back to the bet once coins
 * have come. The command picks the variant, a video beside a small pack or the largest packs, and
 * sends its data before it navigates. The mediator keeps that data as its request, which later
 * steps read to tell the variants apart, match a video's answer and restore the bet. A finished
 * video and a coin purchase both leave through ReturnToBet; closing the dialog only escapes.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Command.h"
#include "features/economy/catalogue/CoinPacks.h"
#include "features/economy/spot-coins/SpotCoinPurchaseView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr char SMALLEST_PACK[] = "CoinPack1";
constexpr std::size_t PACKS_OFFERED = 2;

// Both the command and the mediator rely on this order. Packs with equal payouts stay in the order
// in which the store lists them.
std::vector<StoreItemPtr> LargestPacksFirst(const IStoreSettingsModel& store) {
    auto packs = ItemsOfKind(store, StoreItemKind::COIN_PACK);
    std::ranges::stable_sort(packs, std::greater(), &StoreItem::currency4Payout);
    return packs;
}

/// Offers a video for the lowest bet, and the largest packs for any other.
struct LoadSpotCoinPurchaseCommand : Command {
    Inject<IAnalyticsService> analytics;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> store;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateItsSpeedChess> updateItsSpeedChess;
    Inject<UpdateSpotCoinsPurchaseDlgSignal> updatePurchaseDlgSignal;
    Inject<UpdateSpotCoinsWatchAdDlgSignal> updateWatchAdDlgSignal;

    void Execute(std::int64_t bet, bool isSpeedChess) {
        // A bet equal to the lowest increment still gets the video. The list of increments must
        // not be empty, as at(0) throws then.
        if (bet <= settingsModel->bettingIncrements.at(0)) {
            updateWatchAdDlgSignal->Dispatch(bet, store->items[SMALLEST_PACK], AdPlacements::Rewarded_coins_purchase);
            // This has to follow the offer's own signal, which replaces the whole request and so
            // sets isSpeedChess back to false.
            if (isSpeedChess) updateItsSpeedChess->Dispatch();
            analytics->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_coins_spot_state_1);
        } else {
            std::vector<std::string> keys;
            for (const StoreItemPtr& pack : LargestPacksFirst(*store)) {
                // With payouts of 1000, 20000 and 5000, the keys are those of the 20000 and 5000
                // packs. A store with fewer packs offers what it has.
                if (keys.size() < PACKS_OFFERED) keys.push_back(pack->key);
            }
            updatePurchaseDlgSignal->Dispatch(bet, keys, isSpeedChess);
        }
        // Sent last, so that the dialog already has its offer when it shows.
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_COIN_PURCHASE);
    }
};

class SpotCoinPurchaseMediator : public ScreenMediator<SpotCoinPurchaseView, NavigatorViewId::SPOT_COIN_PURCHASE_DLG> {
    using Self = SpotCoinPurchaseMediator;

public:
    void OnRegister() override {
        OnTap(*this, view.closeButton, &Self::OnClose);
        OnTap(*this, view.showMoreButton, [this] { view.SetupLayout(true); });
        OnTap(*this, view.showLessButton, [this] { view.SetupLayout(false); });
        OnTap(*this, view.buyCoinsButton, &Self::OnBuy);
        OnTap(*this, view.watchAdButton, [this] { WatchAd(settingsModel->outOfCoinsRVPayout); });
        OnTap(*this, view.freeCoinsButton, [this] {
            // Pays just what is missing: with a bet of 500 and 320 coins, 180.
            WatchAd(static_cast<int>(request.bet - playerModel->coins));
            settingsModel->blitzAdEventTriggered = true;
        });

        Listen(updatePurchaseDlgSignal, &Self::OnUpdateView);
        Listen(updateWatchAdDlgSignal, &Self::OnUpdateAdView);
        Listen(updateItsSpeedChess, [this] { request.isSpeedChess = true; });
        Listen(virtualGoodBoughtSignal, &Self::OnCoinsPurchased);
        Listen(rewardedVideoResultSignal, &Self::OnRewardClaimed);
    }

private:
    /// What opened the dialog. Each opening replaces all of it.
    struct Request {
        std::int64_t bet = 0; ///< 0 when the lobby makes the offer by itself.
        bool isSpeedChess = false;
        AdPlacements adPlacement = AdPlacements::Unknown;
        // It also marks the variant: null means that packs are offered.
        StoreItemPtr packBesideVideo; ///< Only in the video variant.
    };

    void OnShow() override {
        // Showing the dialog again while it is open leaves the buttons alone, so a video that is
        // still awaited can't be asked for twice.
        if (!view.IsOpen()) view.EnableVideoButtons(true);
        view.Show();
        analytics->ScreenVisit(AnalyticsScreen::spot_coin_purchase_dlg);
    }

    void OnHide() override {
        // Keeps the closed signal to one for each opening, even if the screen is hidden again.
        if (!view.IsOpen()) return;
        view.Hide();
        dlgClosedSignal->Dispatch();
    }

    void OnUpdateView(std::int64_t bet, const std::vector<std::string>& keys, bool isSpeedChess) {
        request = {.bet = bet, .isSpeedChess = isSpeedChess, .adPlacement = AdPlacements::Rewarded_coins_speed_chess};
        std::vector<StoreItemPtr> offered;
        std::vector<StoreItemPtr> others;
        // Goes through the packs rather than the keys, so both lists keep the largest first, and a
        // key that has no pack is passed over.
        for (const StoreItemPtr& pack : LargestPacksFirst(*store))
            (std::ranges::count(keys, pack->key) > 0 ? offered : others).push_back(pack);
        // The free coins fill a shortfall, so they are offered only for speed chess and only while
        // the player has less than the bet.
        view.ShowPacks(offered, others, isSpeedChess && playerModel->coins < bet);
    }

    void OnUpdateAdView(std::int64_t bet, const StoreItemPtr& pack, AdPlacements placement) {
        request = {.bet = bet, .adPlacement = placement, .packBesideVideo = pack};
        view.ShowVideoOffer(*pack, adsService->IsPersonalisedAdDlgShown(), settingsModel->outOfCoinsRVPayout);
        analytics->Event(AnalyticsEventId::drop_off_area_shown, AnalyticsContext::out_of_coins_pop_up);
    }

    void OnClose() {
        // Read before leaving, so that it describes the offer being closed whatever the navigation
        // sets off.
        const bool wasVideoOffer = request.packBesideVideo != nullptr;
        Navigate(NavigatorEvent::ESCAPE);
        if (wasVideoOffer) analytics->Event(AnalyticsEventId::out_of_coins_popup_closed);
    }

    // Buys the pack beside the video, so it needs the video variant's request. A tap counts as an
    // interaction even when the gems fall short, in which case nothing is bought.
    void OnBuy() {
        ReportInteraction();
        if (playerModel->gems < request.packBesideVideo->currency3Cost) return;
        view.buyCoinsButton.Set("busy", true);
        // Listens before the purchase is sent, so that an answer given during the dispatch is
        // heard too. It only ends the busy state and plays the sound; leaving the dialog is up to
        // OnCoinsPurchased.
        ListenOnce(transactionResultSignal, [this](BackendResult result) {
            view.buyCoinsButton.Set("busy", false);
            if (result == BackendResult::SUCCESS) audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        });
        transactionSignal->Dispatch(CoinPackPurchase(*request.packBesideVideo));
    }

    void WatchAd(int payout) {
        // Noted now: by the time the video answers, the shortfall has been paid.
        videoPayout = payout;
        view.EnableVideoButtons(false);
        ReportInteraction();
        showRewardedAdSignal->Dispatch(request.adPlacement);
    }

    void OnRewardClaimed(AdsResult result, AdPlacements placement) {
        // Videos are also shown for other placements, and an answer to one of those must neither
        // pay here nor close this dialog.
        if (!view.IsOpen() || placement != request.adPlacement) return;
        view.EnableVideoButtons(true);
        if (result == AdsResult::NOT_AVAILABLE) view.ShowNoVideo();
        // Any result but a finished video leaves the dialog open with its buttons enabled, so the
        // player can try again.
        if (result != AdsResult::FINISHED) return;

        // The bet's screen comes first and the reward dialog after it, so the reward is shown
        // last.
        ReturnToBet();
        Navigate(NavigatorEvent::SHOW_REWARD_DLG_V2);
        updateRewardDlgV2ViewSignal->Dispatch({.Rewards = {{"coins", videoPayout}}, .RVWatched = true});
    }

    void OnCoinsPurchased(const VirtualGoodsTransactionVO& purchase) {
        // Hears of coin purchases however they were started, from the pack tiles as well as from
        // OnBuy, and ignores those made while this dialog is closed.
        if (!view.IsOpen() || purchase.buyItemShortCode != "coins") return;
        const int coins = purchase.buyQuantity;
        const int state = request.packBesideVideo ? 1 : 2;
        ReturnToBet();

        // For 1000 coins bought in the pack variant, this reports 1000_coins_pack_state_2, and the
        // purchase below coins_1000_state_2. State 1 is the video variant.
        analytics->Event(AnalyticsEventId::coin_popup_purchase, AnalyticsParameter::context,
                         fmt::format("{}_coins_pack_state_{}", coins, state));
        ReportCoinPurchase(*analytics, purchase, "spot_purchase", fmt::format("coins_{}_state_{}", coins, state));
    }

    void ReturnToBet() {
        Navigate(NavigatorEvent::ESCAPE);
        // An offer made without a bet has no time selection to go back to, so the career card is
        // loaded instead.
        if (request.bet <= 0) return loadCareerCardSignal->Dispatch();
        Navigate(NavigatorEvent::SHOW_SELECT_TIME_MODE);
        loadTimeSelectDlgSignal->Dispatch(request.bet, request.isSpeedChess ? BetMode::SpeedChess : BetMode::Regular);
    }

    void ReportInteraction() {
        analytics->Event(AnalyticsEventId::drop_off_area_interaction, AnalyticsContext::out_of_coins_pop_up);
    }

    Inject<IAdsService> adsService;
    Inject<IAnalyticsService> analytics;
    Inject<IAudioService> audioService;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> store;
    Inject<LoadCareerCardSignal> loadCareerCardSignal;
    Inject<LoadTimeSelectDlgSignal> loadTimeSelectDlgSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<SpotCoinsPurchaseDlgClosedSignal> dlgClosedSignal;
    Inject<UpdateItsSpeedChess> updateItsSpeedChess;
    Inject<UpdateRewardDlgV2ViewSignal> updateRewardDlgV2ViewSignal;
    Inject<UpdateSpotCoinsPurchaseDlgSignal> updatePurchaseDlgSignal;
    Inject<UpdateSpotCoinsWatchAdDlgSignal> updateWatchAdDlgSignal;
    Inject<VirtualGoodBoughtSignal> virtualGoodBoughtSignal;
    Inject<VirtualGoodsTransactionSignal> transactionSignal;
    Inject<VirtualGoodsTransactionResultSignal> transactionResultSignal;
    Request request;
    // Set by WatchAd and read once the video has finished; it holds the amount for the video asked
    // for last.
    int videoPayout = 0;
};

} // namespace

void BindSpotCoinPurchase(Context& context) {
    context.BindCommand<LoadSpotCoinPurchaseSignal, LoadSpotCoinPurchaseCommand>();
    // The offers are sent before the navigation, so their signals have to wake the dialog. The
    // speed chess signal is among them because it completes the request of a video offer.
    context.AddViewOnDemand<SpotCoinPurchaseView, SpotCoinPurchaseMediator>(
        Layer::Dialogs,
        {&Context::WakeOn<UpdateSpotCoinsPurchaseDlgSignal>, &Context::WakeOn<UpdateSpotCoinsWatchAdDlgSignal>,
         &Context::WakeOn<UpdateItsSpeedChess>, &Context::WakeOn<VirtualGoodBoughtSignal>});
}

} // namespace Quorvex
