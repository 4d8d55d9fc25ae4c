/*
 * Runs the panel of one special item, which can be bought with gems or earned through videos.
 * Setup fills the view and fires itemChanged, on which the mediator reads the player's count,
 * points and gems. Taps only send requests; the outcomes come back through shared result signals,
 * which the mediator filters by item key. Two flags remember whether this panel made the request,
 * so that the ledger records only its own.
 */
#include "features/economy/inventory/InventoryItemView.h"

#include "contracts/ads/InventoryVideoSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"
#include "wire/Items.h"

namespace Quorvex {
namespace {

constexpr float FLOAT_SECONDS = 3;
constexpr float FLOAT_HEIGHT = 100;

// Its handlers go through view.storeItem, so Setup must have given the view an item before one of
// them runs.
class InventoryItemMediator : public Mediator<InventoryItemView> {
    using Self = InventoryItemMediator;

    void OnRegister() override {
        OnTap(*this, view.buyButton, [this] {
            // Set before the dispatch, so that an answer arriving during the dispatch itself
            // already finds it.
            askedToBuy = true;
            view.buyButton.Set("busy", true);
            purchaseStoreItemSignal->Dispatch(Key(), true);
        });
        OnTap(*this, view.watchAdButton, [this] {
            askedForVideo = true;
            showVideoSignal->Dispatch({.itemKey = Key(), .itemPointsKey = PointsKeyOf(Key())});
        });

        Listen(view.itemChanged, &Self::Refresh);
        Listen(view.shownChanged, &Self::Refresh);
        // An inventory update refreshes the count and the buy button but not the points bar, which
        // is left to Refresh and the video results.
        Listen(updatePlayerInventorySignal, &Self::SetupPriceAndCount);
        Listen(purchaseResultSignal, &Self::OnItemPurchased);
        Listen(videoResultSignal, &Self::OnVideoResult);
    }

    const std::string& Key() const { return view.storeItem->key; }
    int Count() const { return playerModel->GetInventoryItemCount(Key()); }
    // The points towards a free item are stored in the same inventory as the items, under a second
    // key derived from the item's own.
    int Points() const { return playerModel->GetInventoryItemCount(PointsKeyOf(Key())); }
    int VideoCost() const { return settingsModel->GetInventorySpecialItemsRewardedVideoCost(Key()); }

    void Refresh() {
        SetupPriceAndCount();
        view.bar.SetPoints(Points(), VideoCost());
    }

    void SetupPriceAndCount() {
        view.ShowCount(Count());
        // Exactly enough gems will do: at a cost of 50, a player with 50 can buy and one with 49
        // cannot.
        view.buyButton.SetEnabled(playerModel->gems >= view.storeItem->currency3Cost);
    }

    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
        if (item->key != Key()) return;
        // The flag is cleared on every outcome for this item. Were it left set after a failed
        // purchase, a later one made elsewhere would be recorded as this panel's.
        const bool wasAsked = std::exchange(askedToBuy, false);
        view.buyButton.Set("busy", false);
        // A hidden panel neither celebrates nor records, but its flag and busy state have been
        // reset by now.
        if (result != PurchaseResult::PURCHASE_SUCCESS || !view.IsShown()) return;
        CelebrateItem();
        if (wasAsked) ledger.RecordPurchase(*item);
    }

    void OnVideoResult(InventoryVideoResult result, const std::string& key) {
        if (key != Key()) return;
        const bool wasAsked = std::exchange(askedForVideo, false);
        // Stands before the check for a shown panel, so the preference is written even when the
        // panel is hidden.
        if (result == InventoryVideoResult::ITEM_UNLOCKED && key == Wire::Item::RatingBooster)
            preferencesModel->freeDailyRatingBooster = FreePowerUpStatus::BOUGHT;
        if (!view.IsShown()) return;

        switch (result) {
        case InventoryVideoResult::NOT_AVAILABLE: return view.toolTip.Show();
        case InventoryVideoResult::SUCCESS:
            // The video brought points but not yet an item, so the bar moves to the new total,
            // such as 2 of 3.
            view.bar.AnimateTo(Points(), VideoCost());
            return audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        case InventoryVideoResult::ITEM_UNLOCKED:
            if (wasAsked) ledger.RecordVideoUnlock(*view.storeItem);
            return OnItemUnlocked();
        }
    }

    // The inventory is taken to hold the new item already. If Count() is 5, the label first shows
    // 4 while the bar fills to its end; then Refresh shows 5 and sets the bar to the points that
    // are really left.
    void OnItemUnlocked() {
        // The count rises only once the bar is full.
        view.ShowCount(Count() - 1);
        view.bar.AnimateTo(VideoCost(), VideoCost()).Completed().Then(*this, [this] {
            Refresh();
            CelebrateItem();
        });
    }

    void CelebrateItem() {
        view.PlayAnimation();
        audioService->Play(Sound::SFX_REWARD_UNLOCKED);
    }

    Inject<IAudioService> audioService;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<InventoryVideoResultSignal> videoResultSignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseResultSignal;
    Inject<ShowInventoryRewardedVideoSignal> showVideoSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    SpecialItemLedger ledger{"inventory"};
    // A dialog over this screen keeps its own accounts, so only the answers to this panel are recorded.
    bool askedToBuy = false;
    bool askedForVideo = false;
};

} // namespace

void InventoryItemView::Setup(StoreItemPtr item) {
    // The parameter is empty after the move, so the lines below read the member.
    storeItem = std::move(item);
    icon.SetPicture(Sprites::StoreIcon(storeItem->key));
    title.SetText(ServerText(storeItem->key + "Plural", storeItem->displayName + "s"));
    description.SetText(ServerText(storeItem->key + "Description", storeItem->description));
    buyButton.Set("price", std::to_string(storeItem->currency3Cost));
    // Comes last, because the mediator's Refresh reads storeItem as soon as this fires.
    itemChanged.Dispatch();
}

void InventoryItemView::PlayAnimation() const {
    // An earlier run may still be moving and fading the label. Its tweens are stopped before the
    // label is put back to its starting place and full alpha.
    addedCount.KillTweens();
    addedCount.SetOffset({});
    addedCount.SetAlpha(1);
    addedCount.SetActive(true);
    addedCount.Tween().Offset({0, FLOAT_HEIGHT}, FLOAT_SECONDS);
    // The callback holds its own copy of the node rather than this view.
    addedCount.Tween().Fade(0, FLOAT_SECONDS).OnComplete([label = addedCount] { label.SetActive(false); });
}

void BindInventoryItem(Context& context) {
    context.BindMediator<InventoryItemView, InventoryItemMediator>();
}

} // namespace Quorvex
