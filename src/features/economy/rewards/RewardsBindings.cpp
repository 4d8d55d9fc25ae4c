/*
 * Joins the binding functions of the reward features into BindRewards, so that one call registers
 * them all.
 */
#include "platform/scene/Context.h"

namespace Quorvex {

// These declarations stand in for headers, so a signature changed at its definition must be
// changed here too. The first three take an Injector, which the Context is passed as.
void BindRewardsService(Injector&);
void BindLobbyPopups(Injector&);
void BindLoadRewardDlgCommand(Injector&);
void BindRewardDlg(Context&);
void BindRewardDlgV2(Context&);
void BindDailyRewardDlg(Context&);
void BindWelcomeGift(Context&);
void BindAnnouncement(Context&);
void BindHotChestSelect(Context&);
void BindHotChestOnboarding(Context&);
void BindPayday(Context&);
void BindChestInfo(Context&);

void BindRewards(Context& context) {
    BindRewardsService(context);
    BindLobbyPopups(context);
    BindLoadRewardDlgCommand(context);
    BindRewardDlg(context);
    BindRewardDlgV2(context);
    BindDailyRewardDlg(context);
    BindWelcomeGift(context);
    BindAnnouncement(context);
    BindHotChestSelect(context);
    BindHotChestOnboarding(context);
    BindPayday(context);
    BindChestInfo(context);
}

} // namespace Quorvex
