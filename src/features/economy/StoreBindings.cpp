/*
 * Gathers the set-up of the shop, inventory, theme, spin wheel and reward screens behind one call,
 * passing the same context to each part.
 */
#include "platform/scene/Context.h"

namespace Quorvex {

// These declarations must match the definitions exactly. If a definition took another parameter
// type, this would still compile and then fail at linking. A new part needs both a declaration
// here and a call below.
void BindShopCoinItem(Context& context);
void BindShop(Context& context);
void BindPurchaseSuccessDlg(Context& context);
void BindSpotCoinPurchase(Context& context);
void BindSpotInventory(Context& context);
void BindInventoryItem(Context& context);
void BindSkinItem(Context& context);
void BindInventory(Context& context);
void BindThemeSelection(Context& context);
void BindNewSkinAnnouncement(Context& context);
void BindSpinWheel(Context& context);
void BindSpinWheelRewardDlg(Context& context);
void BindSpinWheelUnlock(Context& context);
void BindEarnRewards(Context& context);

/// Where goods are bought, chosen and won.
void BindStore(Context& context) {
    BindShopCoinItem(context);
    BindShop(context);
    BindPurchaseSuccessDlg(context);
    BindSpotCoinPurchase(context);
    BindSpotInventory(context);
    BindInventoryItem(context);
    BindSkinItem(context);
    BindInventory(context);
    BindThemeSelection(context);
    BindNewSkinAnnouncement(context);
    BindSpinWheel(context);
    BindSpinWheelRewardDlg(context);
    BindSpinWheelUnlock(context);
    BindEarnRewards(context);
}

} // namespace Quorvex
