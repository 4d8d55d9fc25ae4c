#include "platform/scene/Context.h"

namespace Quorvex {

void BindRewardsService(Injector&);
void BindLobbyPopups(Injector&);
void BindLoadRewardDlgCommand(Injector&);

void BindRewards(Context& context) {
    BindRewardsService(context);
    BindLobbyPopups(context);
    BindLoadRewardDlgCommand(context);
}

} // namespace Quorvex
