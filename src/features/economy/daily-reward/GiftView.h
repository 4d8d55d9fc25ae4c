#pragma once

#include "contracts/economy/RewardDlgVO.h"
#include "widgets/DialogView.h"
#include "widgets/rewards/RewardEffects.h"

namespace Quorvex {

/// A dialog that hands out coins and gems, which fly into the player's balances.
class GiftView : public DialogView {
public:
    static constexpr float COUNT_SECONDS = 0.75f;

    void Open(std::int64_t playerCoins, std::int64_t playerGems);
    void ShowRewards(const RewardDlgVO& reward);
    virtual void EnableButtons(bool enable) { collectButton.SetEnabled(enable); }
    virtual Routine PlayCollected() = 0;

    Button collectButton{this, "collectButton"};

protected:
    /// One currency: its balance and what is added to it.
    struct Balance {
        Balance(View* parent, std::string shortCode)
            : shortCode(shortCode), pill(parent, shortCode + "Balance"), fx(parent, shortCode + "Fx") {}

        const std::string shortCode;
        Label pill;
        RewardParticleEmitter fx;
        std::int64_t before = 0;
        std::int64_t reward = 0;
    };

    /// Flies the reward into the balance, which counts up after the delay.
    void Pay(Balance& balance, float countDelay);

    Balance coins{this, "coins"};
    Balance gems{this, "gems"};

private:
    RewardSlots slots{this, "rewardSlots"};
};

} // namespace Quorvex
