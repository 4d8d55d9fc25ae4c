/*
 * Sets up the economy features in one context by calling their bind functions, which are declared
 * here by hand: a changed parameter type must be repeated here, or linking fails.
 */
#include "features/economy/EconomyBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindOnboardingRewardDlg(Context& context);
void BindRewards(Context&);
void BindBonusReward(Injector& injector);
void BindTransactions(Injector& injector);
void BindSavePlayerInventory(Injector& injector);
void BindInbox(Context& context);
void BindStore(Context& context);

void BindEconomy(Context& context) {
    BindRewards(context);
    BindBonusReward(context);
    BindTransactions(context);
    BindSavePlayerInventory(context);
    BindInbox(context);
    BindStore(context);
    BindOnboardingRewardDlg(context);
}

} // namespace Quorvex
