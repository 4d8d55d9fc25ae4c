#include "features/economy/EconomyBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindOnboardingRewardDlg(Context& context);

void BindEconomy(Context& context) {
    BindOnboardingRewardDlg(context);
}

} // namespace Quorvex
