/*
 * Offers coins, gems or power play minutes and claims the one that is tapped. A signal without
 * amounts triggers the display, and the amounts are read from the rewards service, both for the
 * captions and after a claim. When the backend confirms, coins and gems go to the reward sequence,
 * while power play is activated by signal. Hiding the dialog, whether or not anything was claimed,
 * ends with the signal that the flow is complete.
 */
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"
#include "widgets/DialogView.h"
#include "widgets/Effects.h"
#include "widgets/OnTap.h"

#include "contracts/navigation/OnDemand.h"
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

// Each key serves twice: to look up the amount in balloonRewards and to name the reward in the
// claim.
constexpr char COINS_KEY[] = "balloonCoins";
constexpr char GEMS_KEY[] = "balloonGems";
constexpr char POWER_PLAY_KEY[] = "balloonPowerPlayMins";

/// The three rewards of a hot chest, of which the player takes one.
class FloatingHotChestSelectRewardDlgView : public DialogView {
public:
    void ShowOffer(std::int64_t coins, std::int64_t gems, std::int64_t powerPlayMinutes) {
        selectCoinsReward.SetText(FormatUtil::AbbreviateNumber(coins, false));
        selectGemsReward.SetText(FormatUtil::AbbreviateNumber(gems, false));
        const LocalizedText duration =
            TimeUtil::FormatTimeLeft(TimeSpan::FromMinutes(static_cast<double>(powerPlayMinutes)));
        selectPowerPlayReward.Set("caption", Tr("LobbyPopupsTable", "hotChestSelectPowerplayTime", duration));
    }

    // Does not end by itself: after the opening it repeats the sheens until the view's routines
    // are stopped. One round takes 3 × 1.7 + 2 = 7.1 s.
    Routine Open() {
        processingUI.SetActive(true);
        co_await Show();
        processingUI.SetActive(false);
        for (;;) {
            chestSheen.AnimateWithConstantDelay(0);
            for (ShineSheen* sheen : {&coinsSheen, &gemsSheen, &powerPlaySheen}) {
                sheen->AnimateWithConstantDelay(0);
                co_await Seconds(1.7);
            }
            co_await Seconds(2);
        }
    }

    Button selectCoinsReward{this, "selectCoinsReward"};
    Button selectGemsReward{this, "selectGemsReward"};
    Button selectPowerPlayReward{this, "selectPowerPlayReward"};
    Node processingUI{this, "processingUI"};

private:
    ShineSheen chestSheen{this, "chestSheen"};
    ShineSheen coinsSheen{this, "selectCoinsReward/optionSheen"};
    ShineSheen gemsSheen{this, "selectGemsReward/optionSheen"};
    ShineSheen powerPlaySheen{this, "selectPowerPlayReward/optionSheen"};
};

class FloatingHotChestSelectRewardDlgMediator
    : public ScreenMediator<FloatingHotChestSelectRewardDlgView, NavigatorViewId::FLOATING_HOTCHEST_SELECT_REWARD_DLG> {
public:
    void OnRegister() override {
        Listen(updateViewSignal,
               [this] { view.ShowOffer(Offered(COINS_KEY), Offered(GEMS_KEY), Offered(POWER_PLAY_KEY)); });
        OnTap(*this, view.selectCoinsReward, [this] { Claim(COINS_KEY, "coins"); });
        OnTap(*this, view.selectGemsReward, [this] { Claim(GEMS_KEY, "gems"); });
        // No currency marks the reward that is activated rather than shown as an amount.
        OnTap(*this, view.selectPowerPlayReward, [this] { Claim(POWER_PLAY_KEY, std::nullopt); });
    }

private:
    void OnShow() override {
        // A second Open would run another endless sheen loop beside the first.
        if (!view.IsOpen()) view.Open();
    }

    void OnHide() override {
        if (view.IsOpen()) Close();
    }

    Routine Close() {
        // Ends the loop in Open, which would otherwise go on behind the hidden dialog.
        view.StopAllRoutines();
        view.Hide();
        co_await EndOfFrame();
        flowCompletedSignal->Dispatch();
    }

    // The strings are taken by value because the routine outlives the tap's call: references to
    // the temporaries made there would dangle after the first co_await.
    Routine Claim(std::string key, std::optional<std::string> currency) {
        view.processingUI.SetActive(true);
        const BackendResult result = co_await backendService->ClaimReward(key, Json{{"rewardType", key}});
        view.processingUI.SetActive(false);
        // On failure the dialog stays open with the spinner off, so that the player can tap again.
        if (result != BackendResult::SUCCESS) co_return;

        const std::int64_t amount = Offered(key);
        // The player may have left during the wait, and ESCAPE would then close whatever is
        // current. The reward is handed out in either case.
        if (IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
        if (currency) {
            // A claim of 500 coins arrives here as the pair "coins" and 500; the amount is
            // narrowed to int for the sequence.
            rewardSequence.Show({.Rewards = {{*currency, static_cast<int>(amount)}},
                                 .RVWatched = true,
                                 .ShowChest = true,
                                 .chestType = RewardDlgV2VO::ChestType::Red});
        } else {
            activateRewardSignal->Dispatch(key, amount);
        }
    }

    // A key that is missing from the offer counts as 0.
    std::int64_t Offered(const std::string& key) const { return rewardsService->balloonRewards.GetOr(key, 0); }

    Inject<UpdateSelectRewardDlgSignal> updateViewSignal;
    Inject<ActivateHotChestRewardSingal> activateRewardSignal;
    Inject<FloatingBalloonRewardFlowCompletedSignal> flowCompletedSignal;
    Inject<IRewardsService> rewardsService;
    Inject<IVLBackendService> backendService;
    RewardSequence rewardSequence;
};

} // namespace

void BindHotChestSelect(Context& context) {
    context.AddViewOnDemand<FloatingHotChestSelectRewardDlgView, FloatingHotChestSelectRewardDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateSelectRewardDlgSignal>});
}

} // namespace Quorvex
