/*
 * Gives the common gift dialog a slower payout, in which the gems start only after the coins are
 * counted, and an extra analytics event in the first session. Claiming and closing are left to
 * GiftMediator, which waits for PlayCollected to end.
 */
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/navigation/OnDemand.h"
#include "features/economy/daily-reward/GiftMediator.h"
#include "features/economy/daily-reward/GiftView.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// A gift with one button; the coins are counted first, and then the gems.
class WelcomeGiftRewardView : public GiftView {
public:
    Routine PlayCollected() override {
        Pay(coins, COINS_DELAY);
        // Covers the delay and the count: 1.5 + 0.75 = 2.25 s for the coins, then 2.05 s for the
        // gems, 4.3 s in all.
        co_await Seconds(COINS_DELAY + COUNT_SECONDS);
        Pay(gems, GEMS_DELAY);
        co_await Seconds(GEMS_DELAY + COUNT_SECONDS);
    }

private:
    static constexpr float COINS_DELAY = 1.5f;
    static constexpr float GEMS_DELAY = 1.3f;
};

class WelcomeGiftRewardMediator : public GiftMediator<WelcomeGiftRewardView, NavigatorViewId::WELCOME_GIFT_REWARD_DLG> {
    void OnOpen() override {
        GiftMediator::OnOpen();
        if (LaunchPrefs::IsFirstSession()) analytics->Event(AnalyticsEventId::onboarding_welcome_gift_dialog);
    }
};

} // namespace

void BindWelcomeGift(Context& context) {
    context.AddViewOnDemand<WelcomeGiftRewardView, WelcomeGiftRewardMediator>(Layer::Dialogs);
}

} // namespace Quorvex
