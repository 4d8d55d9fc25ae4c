/*
 * Gives backend tests a signed-in player and short ways to the service, the player model and
 * recorded signals. SetUp accepts the terms but launches nothing, so a test can first set up the
 * server and then call SignIn. After a restart it calls UntilReceived again before it uses the
 * player.
 */
#pragma once

#include "contracts/backend/IVLBackendService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "journeys/Journey.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

/// A journey that works the backend service directly, for a player whom no dialog greets.
class BackendJourney : public Journey {
protected:
    void SetUp() override { LaunchPrefs::SetTermsAndConditionsAccepted(true); }

    void SignIn(const std::function<void(Server::Player&)>& change = [](Server::Player&) {}) {
        Prepare([&](Server::Player& player) {
            player.info.isOnboardingCompleted = true;
            player.entitlements.dailyRewardAt = INT64_MAX;
            // Runs last, so a test can override the two settings above.
            change(player);
        });
        Launch();
        UntilReceived();
    }

    void UntilReceived() {
        // An empty id means that the init data has not arrived yet.
        Until([&] { return !Player().id.empty(); }, 30, "the init data");
    }

    IVLBackendService& Backend() { return Get<IVLBackendService>(); }
    IPlayerModel& Player() { return Get<IPlayerModel>(); }

    BackendResult Result(const Promise<BackendResult>& promise) { return std::get<0>(Await(promise)); }

    /// Every dispatch of the signal from now on.
    template <class S>
    const std::vector<typename S::Payload>& Record() {
        // Shared by the listener and the fixture's records, so the returned reference stays valid
        // until the fixture goes.
        const auto heard = std::make_shared<std::vector<typename S::Payload>>();
        listener.Listen(Get<S>(), [heard](const auto&... values) { heard->emplace_back(values...); });
        records.push_back(heard);
        return *heard;
    }

    void ExpectGoodsAsOnServer() {
        const Server::Player account = OnServer();
        EXPECT_EQ(Player().coins, account.coins);
        EXPECT_EQ(Player().gems, account.gems);
        for (const auto& [key, count] : account.inventory)
            EXPECT_EQ(Player().GetInventoryItemCount(key), count) << key;
        // The first loop finds goods that the client lacks, this one goods that only the client
        // has.
        for (const auto& [key, count] : Player().inventory)
            EXPECT_EQ(account.Amount(key), count) << key;
    }

    Owner listener;

private:
    std::vector<std::shared_ptr<void>> records;
};

} // namespace Quorvex
