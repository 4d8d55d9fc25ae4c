/*
 * Fills a coin pack's tile and handles its purchase with gems. Setup stores the pack and
 * dispatches itemChanged, on which the mediator checks whether the player can afford it; the check
 * is repeated when the tile's showing or the inventory changes. A tap either sends the transaction
 * and shows a loading state until its result arrives, or leads to the spot purchase when gems are
 * lacking.
 */
#include "features/economy/shop/ShopCoinItemView.h"

#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/economy/catalogue/CoinPacks.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

// One figure for all tiles; the pack itself decides only whether the label is visible.
constexpr int EXTRA_PERCENT = 25;

class ShopCoinItemMediator : public Mediator<ShopCoinItemView> {
    using Self = ShopCoinItemMediator;

    void OnRegister() override {
        OnTap(*this, view.thumbnailButton, &Self::OnBuyButtonClicked);
        Listen(view.itemChanged, &Self::RefreshPrice);
        Listen(view.shownChanged, &Self::RefreshPrice);
        Listen(updatePlayerInventorySignal, &Self::RefreshPrice);
    }

    // False for a tile without a pack, which keeps the cost from being read through null. Having
    // exactly the cost is enough.
    bool HaveEnoughGems() const { return view.storeItem && playerModel->gems >= view.storeItem->currency3Cost; }

    void RefreshPrice() { view.SetAffordable(HaveEnoughGems()); }

    void OnBuyButtonClicked() {
        if (!HaveEnoughGems()) {
            // The signal makes the shop scroll to its top, so it is sent only when the shop is the
            // current view.
            if (navigatorModel->CurrentViewId() == NavigatorViewId::SHOP) outOfGemsSignal->Dispatch();
            return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_PURCHASE);
        }
        view.SetupLoading(true);
        // Subscribed before the transaction is sent, so that even an immediate result is heard.
        ListenOnce(transactionResultSignal, &Self::OnPurchaseCompleted);
        // HaveEnoughGems has already ruled out an empty storeItem.
        transactionSignal->Dispatch(CoinPackPurchase(*view.storeItem));
    }

    void OnPurchaseCompleted(BackendResult result) {
        if (result == BackendResult::SUCCESS) audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        // Done after a failure too, so that the tile does not stay in its loading state.
        view.SetupLoading(false);
    }

    Inject<IAudioService> audioService;
    Inject<INavigatorModel> navigatorModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<IPlayerModel> playerModel;
    Inject<OutOfGemsSignal> outOfGemsSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<VirtualGoodsTransactionSignal> transactionSignal;
    Inject<VirtualGoodsTransactionResultSignal> transactionResultSignal;
};

} // namespace

// The pack must not be null, as it is dereferenced at once.
void ShopCoinItemView::Setup(StoreItemPtr pack) {
    storeItem = std::move(pack);
    titleText.SetText(AmountOf(*storeItem));
    icon.SetPicture(Sprites::StoreIcon(storeItem->key));
    extraSavings.SetText(Tr("DynamicTable", "promotionPercentageExtra", EXTRA_PERCENT));
    // A description that is empty or only white space hides the label.
    extraSavings.SetActive(storeItem->description.find_first_not_of(" \t\r\n") != std::string::npos);
    Set("price", FormatUtil::WithThousandsSeparators(storeItem->currency3Cost));
    SetupLoading(false);
    // Comes last because the listener reads the new storeItem to judge the price.
    itemChanged.Dispatch();
}

void BindShopCoinItem(Context& context) {
    context.BindMediator<ShopCoinItemView, ShopCoinItemMediator>();
}

} // namespace Quorvex
