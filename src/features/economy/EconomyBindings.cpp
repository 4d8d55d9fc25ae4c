#include "features/economy/EconomyBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindOnboardingRewardDlg(Context& context);
void BindRewards(Context&);

void BindEconomy(Context& context) {
    BindRewards(context);
    BindOnboardingRewardDlg(context);
}

} // namespace Quorvex
