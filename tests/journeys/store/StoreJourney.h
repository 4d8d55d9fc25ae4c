/*
 * Gives the journeys around the store their shared steps: launching with a chosen balance, opening
 * a view by a tap, collecting a reward and comparing coins and gems. Steps that change the view
 * wait until it has settled, so that a test can go on with the next tap straight away.
 */
#pragma once

#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/OnlineJourney.h"
#include "utils/FormatUtil.h"

namespace Quorvex {

/// A journey among the shop, the inventory and the wheel.
class StoreJourney : public OnlineJourney {
protected:
    void LaunchWith(std::int64_t coins, std::int64_t gems) {
        // The player is prepared before the launch, so that the lobby already opens with these
        // amounts.
        Prepare([=](Server::Player& player) {
            player.coins = coins;
            player.gems = gems;
        });
        LaunchToLobby();
    }

    void RestartToLobby() {
        Quit();
        LaunchToLobby();
    }

    /// Taps, and waits for the view to come and settle.
    void Open(const std::string& button, NavigatorViewId view) {
        Tap(button);
        Until(view);
        Wait(0.5);
    }

    void WatchVideo(const std::string& button) {
        Tap(button);
        Tap("closeAdButton");
    }

    /// Waits for the reward's page to count up to its amount, and moves on.
    void CollectReward(std::int64_t amount, const std::string& look = {}) {
        Until(NavigatorViewId::REWARD_DLG_V2);
        // The label is compared as the text on the screen, separators included, and its text is
        // asked for only once it is visible.
        Until(
            [&] {
                return IsVisible("rewardCount") &&
                       TextOf("rewardCount") == FormatUtil::WithThousandsSeparators(amount).Text();
            },
            6, "the amount on the reward's page");
        if (!look.empty()) Look(look);
        Tap("RewardDlgV2View/continueButton");
        // Waits for whatever view comes next instead of a named one, so the caller checks where
        // the reward has led.
        Until([this] { return CurrentView() != NavigatorViewId::REWARD_DLG_V2; });
        Wait(0.5);
    }

    // Compares the client's model and the server's record separately, so a balance that was
    // changed on one side alone fails.
    void ExpectBalance(std::int64_t coins, std::int64_t gems) {
        EXPECT_EQ(Player().coins, coins);
        EXPECT_EQ(Player().gems, gems);
        EXPECT_EQ(OnServer().coins, coins);
        EXPECT_EQ(OnServer().gems, gems);
    }

    void Navigate(NavigatorEvent event) { Get<NavigatorEventSignal>().Dispatch(event); }
    IPlayerModel& Player() { return Get<IPlayerModel>(); }
    HouseFullScreenAd& Videos() { return Get<HouseAds>().rewarded; }
};

} // namespace Quorvex
