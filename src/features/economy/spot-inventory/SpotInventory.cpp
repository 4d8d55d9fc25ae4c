/*
 * Offers a special item that the player lacks, for gems or for watched videos. The command gathers
 * the price, the points and the player's gems into one offer; the mediator keeps a copy, shows it
 * and sends out purchases and videos. Their results come back by signal and count only if they are
 * for the item on offer. Both ways of getting the item end in Complete, which closes the dialog
 * and tells the listeners which item was wanted and how this one was obtained.
 */
#include "contracts/ads/InventoryVideoSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Command.h"
#include "features/economy/catalogue/SpecialItems.h"
#include "platform/scene/Context.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// A video must not cost the player an online match on time.
constexpr std::int64_t MIN_CLOCK_FOR_VIDEO_MS = 3 * 60'000;

struct LoadSpotInventoryCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> store;
    Inject<Multiplayer::IChessboardModel> chessboardModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateSpotInventoryViewSignal> updateViewSignal;

    void Execute(const LoadSpotInventoryParams& params) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_INVENTORY);

        const std::string& key = params.itemShortCode;
        // Needs both a challenge id in the request and a valid challenge on the board. A missing
        // id counts as an empty one.
        const bool inMatch = !params.challengeId.value_or("").empty() && chessboardModel->IsValidChallenge();
        // The clock is read only in a match, as the first half of the condition settles it
        // otherwise. In a match, 180,000 ms left still allows a video and 179,999 does not.
        updateViewSignal->Dispatch(
            {.storeItem = store->items[key],
             .currentRewardedPoints = playerModel->GetInventoryItemCount(PointsKeyOf(key)),
             .requiredRewardedPoints = settingsModel->GetInventorySpecialItemsRewardedVideoCost(key),
             .gemsCount = playerModel->gems,
             .icon = Sprites::StoreIcon(key),
             .itemToUnlockShortCode = params.itemToUnclockShortCode,
             .enableVideoButton =
                 !inMatch || chessboardModel->activeChessboard->backendPlayerTimer >= MIN_CLOCK_FOR_VIDEO_MS});
    }
};

/// Offers one special item that the player lacks, for gems or for videos.
class SpotInventoryView : public DialogView {
public:
    void UpdateView(const SpotInventoryVO& offer) {
        Set("title", ServerText(offer.storeItem->key, offer.storeItem->displayName));
        icon.SetPicture(offer.icon);
        gemsButton.Set("price", std::to_string(offer.storeItem->currency3Cost));
        watchAdButton.SetEnabled(offer.enableVideoButton);
        // An item that a single video unlocks has no progress to show, so its bar is hidden.
        bar.SetActive(offer.requiredRewardedPoints > 1);
        bar.SetPoints(offer.currentRewardedPoints, offer.requiredRewardedPoints);
    }

    Button closeButton{this, "closeButton"};
    Button gemsButton{this, "gemsButton"};
    Button watchAdButton{this, "watchAdButton"};
    Tooltip toolTip{this, "noVideoTooltip"};
    VideoPointsBar bar{this, "videoPoints"};

private:
    Image icon{this, "itemIcon"};
};

class SpotInventoryMediator : public ScreenMediator<SpotInventoryView, NavigatorViewId::SPOT_INVENTORY_DLG> {
    using Self = SpotInventoryMediator;

public:
    void OnRegister() override {
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.gemsButton, [this] {
            // Stays busy until OnItemPurchased hears a result, whatever that result is.
            view.gemsButton.Set("busy", true);
            purchaseStoreItemSignal->Dispatch(offer.storeItem->key, true);
        });
        OnTap(*this, view.watchAdButton, [this] {
            const std::string& key = offer.storeItem->key;
            showVideoSignal->Dispatch({.itemKey = key, .itemPointsKey = PointsKeyOf(key), .isPopup = true});
        });

        // The copy is kept because later taps and results refer to it, and because OnVideoResult
        // counts its points up.
        Listen(updateViewSignal, [this](const SpotInventoryVO& vo) {
            offer = vo;
            view.UpdateView(offer);
            SetupPrice(offer.gemsCount);
        });
        // Each offer, which wakes it, brings the gems that the player has then, and a video's answer is for the offer
        // on screen.
        ListenFromNow(updatePlayerInventorySignal, [this](const PlayerInventoryVO& vo) { SetupPrice(vo.gemsCount); });
        Listen(purchaseResultSignal, &Self::OnItemPurchased);
        ListenFromNow(videoResultSignal, &Self::OnVideoResult);
    }

private:
    void OnShow() override {
        view.Show();
        analytics->ScreenVisit(AnalyticsScreen::spot_inventory_dlg);
    }

    void SetupPrice(std::int64_t gems) {
        // The inventory can change before any offer has come, and then there is no price to
        // compare with. Gems equal to the price are enough.
        if (offer.storeItem) view.gemsButton.SetEnabled(gems >= offer.storeItem->currency3Cost);
    }

    // Results carry the key of their item, so one for another item, or one that comes after the
    // dialog was closed, is told apart here.
    bool IsOffering(const std::string& key) const {
        return view.IsOpen() && offer.storeItem && offer.storeItem->key == key;
    }

    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
        // Cleared before the checks, so that a failed purchase gives the button back as well.
        view.gemsButton.Set("busy", false);
        if (result != PurchaseResult::PURCHASE_SUCCESS || !IsOffering(item->key)) return;
        ledger.RecordPurchase(*item);
        Complete("gems");
    }

    void OnVideoResult(InventoryVideoResult result, const std::string& key) {
        if (!IsOffering(key)) return;
        switch (result) {
        case InventoryVideoResult::NOT_AVAILABLE: return view.toolTip.Show();
        case InventoryVideoResult::SUCCESS:
            // One more video has been counted but the item is not yet unlocked, so the dialog
            // stays open. With 1 of 3 points, the kept offer goes to 2 and the bar moves there;
            // the next video starts from 2.
            view.bar.AnimateTo(++offer.currentRewardedPoints, offer.requiredRewardedPoints);
            return audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        // The ledger reads the item from the offer, so it is written before Complete leaves the
        // dialog.
        case InventoryVideoResult::ITEM_UNLOCKED: ledger.RecordVideoUnlock(*offer.storeItem); return Complete("rv");
        }
    }

    void Complete(const std::string& obtainedBy) {
        // Copied before leaving, so that a new offer arriving during the navigation can't change
        // what is reported.
        const std::string wantedFor = offer.itemToUnlockShortCode;
        // The dialog is left before the listeners hear of it, so a screen that they open in answer
        // isn't the one this escape closes.
        Navigate(NavigatorEvent::ESCAPE);
        purchaseCompletedSignal->Dispatch(wantedFor, obtainedBy);
    }

    Inject<IAnalyticsService> analytics;
    Inject<IAudioService> audioService;
    Inject<InventoryVideoResultSignal> videoResultSignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseResultSignal;
    Inject<ShowInventoryRewardedVideoSignal> showVideoSignal;
    Inject<SpotInventoryPurchaseCompletedSignal> purchaseCompletedSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<UpdateSpotInventoryViewSignal> updateViewSignal;
    SpecialItemLedger ledger{"spot_inventory"};
    SpotInventoryVO offer;
};

} // namespace

void BindSpotInventory(Context& context) {
    context.BindCommand<LoadSpotInventorySignal, LoadSpotInventoryCommand>();
    // The command navigates first and sends the offer after, and that offer's signal wakes the
    // dialog too. The purchase and video results need not wake it, as they matter only while it is
    // open.
    context.AddViewOnDemand<SpotInventoryView, SpotInventoryMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateSpotInventoryViewSignal>});
}

} // namespace Quorvex
