/*
 * Fills the reward slots and animates coins and gems into the player's balances. Open records the
 * starting balances, ShowRewards what is to be added, and Pay counts from the one to the sum, so
 * they have to run in that order.
 */
#include "features/economy/daily-reward/GiftView.h"

#include "utils/FormatUtil.h"

namespace Quorvex {

void GiftView::Open(std::int64_t playerCoins, std::int64_t playerGems) {
    coins.before = playerCoins;
    gems.before = playerGems;
    for (Balance* balance : {&coins, &gems}) {
        // A count left over from an earlier showing would otherwise overwrite the text set below.
        balance->pill.KillTweens(true);
        balance->pill.SetActive(false);
        balance->pill.SetText(FormatUtil::WithThousandsSeparators(balance->before));
    }
    EnableButtons(true);
    Show();
}

void GiftView::ShowRewards(const RewardDlgVO& reward) {
    // A gift without gems must not pay out the amount of the gift before it.
    coins.reward = gems.reward = 0;
    slots.Clear();
    for (const auto& item : reward.items) {
        slots.Add(item.shortCode, FormatUtil::WithThousandsSeparators(item.quantity));
        for (Balance* balance : {&coins, &gems}) {
            if (item.shortCode == balance->shortCode) balance->reward = item.quantity;
        }
    }
}

void GiftView::Pay(Balance& balance, float countDelay) {
    // A local copy for the count's callback, which runs after Pay has returned and so captures it
    // by value.
    const Label pill = balance.pill;
    pill.SetActive(true);
    pill.SetScale(0);
    pill.Tween().Scale(1, 0.25f).Ease(Ease::OutBack);
    balance.fx.PlayFx(RewardIcon(balance.shortCode), balance.reward, slots.PlaceOf(balance.shortCode),
                      pill.WorldPosition());
    pill.Tween().PunchScale(0.15f, COUNT_SECONDS).Delay(countDelay);
    pill.Tween()
        .Count(balance.before, balance.before + balance.reward, COUNT_SECONDS,
               [pill](std::int64_t count) { pill.SetText(FormatUtil::WithThousandsSeparators(count)); })
        .Ease(Ease::OutExpo)
        .Delay(countDelay);
}

} // namespace Quorvex
