/*
 * Checks when the rating prompt is due and what happens when the in-app review cannot run. The
 * fixture binds the settings services into a new context; the tests then change the shared models
 * directly and ask the service again, so each expectation depends on the state that the lines
 * before it have left.
 */
#include "contracts/cpu/ICPUStatsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/IRateAppService.h"
#include "features/settings/SettingsBindings.h"
#include "features/settings/rate-app/LocalReviewClient.h"
#include "platform/device/IDeviceShell.h"
#include "support/ServicesFixture.h"

namespace Quorvex {
namespace {

struct UnsavedStats : ICPUStatsModel {
    void Load() override {}
    void Save(int, int) override {}
    void Reset() override {}
};

struct RateApp : ServicesFixture {
    RateApp() {
        NewContext();
        BindSettingsProcess(*context);
        BindSettings(*context);
        context->Bind<ICPUStatsModel, UnsavedStats>();
    }

    bool IsDue() { return Get<IRateAppService>().CanShowRateDialogue(); }
};

TEST_F(RateApp, IsDueAfterTheFirstSuccessAndThenOnlyOnEveryNthWin) {
    auto& player = Get<IPlayerModel>();
    auto& preferences = Get<IPreferencesModel>();
    EXPECT_FALSE(IsDue());
    Get<ICPUStatsModel>().stats.performance = {2, 1};
    EXPECT_TRUE(IsDue());

    preferences.isRateAppDialogueFirstTimeShown = true;
    player.id = "me";
    player.totalGamesWon = 18;
    EXPECT_FALSE(IsDue()) << "no match has been played in this run";
    const auto match = Get<IMatchInfoModel>().lastCompletedMatch = std::make_shared<MatchInfo>();
    EXPECT_FALSE(IsDue()) << "a draw";
    match->winnerId = "me";
    EXPECT_TRUE(IsDue());

    // Each flag is set alone and cleared again, so a refusal comes from that flag and not from the
    // one before it.
    for (bool* flag : {&preferences.hasRated, &preferences.isRateAppDialogueShown}) {
        *flag = true;
        EXPECT_FALSE(IsDue());
        *flag = false;
    }
    // 18 wins leave a remainder of 4 at a spacing of 7, so no prompt is due. A spacing of 0 has to
    // refuse as well, without being used as a divisor.
    for (const int spacing : {7, 0}) {
        Get<IAppInfoModel>().nthWinsRateApp = spacing;
        EXPECT_FALSE(IsDue());
    }
}

TEST_F(RateApp, FallsBackToTheStorePage) {
    Get<IAppInfoModel>().androidURL = "https://store.example/chess";
    auto& client = Get<LocalReviewClient>();
    const auto& opened = Get<IDeviceShell>().openedUrls;
    client.failsRequest = true;
    Get<IRateAppService>().Init();
    Clock::Advance(0.1);
    EXPECT_TRUE(opened.empty());

    // The first pass fails the request, the second only the flow that follows it. Each must open
    // the store page once, which gives the two equal entries below.
    for (const bool failsRequest : {true, false}) {
        client.failsRequest = failsRequest;
        client.failsFlow = !failsRequest;
        Get<IRateAppService>().RateApp(true);
        Clock::Advance(0.1);
    }
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://store.example/chess"));
}

} // namespace
} // namespace Quorvex
