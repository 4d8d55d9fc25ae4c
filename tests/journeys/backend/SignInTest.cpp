/*
 * Covers the way from launch to a filled player model: device sign-in, the init data, the
 * catalogue, and the branches for maintenance, an outdated version, a ban and linked accounts.
 * Tests set up server failures or settings before launching, then count requests and receptions to
 * show that retries happen as often as intended and no more. Tests of linked accounts fill in the
 * identity dialog and pass the resulting token to the backend. Restart keeps the profile, which is
 * how a later launch is told from a first one.
 */
#include "backend-client/Veltria.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/lessons/IDownloadablesModel.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "journeys/backend/BackendJourney.h"
#include "platform/storage/Files.h"

namespace Quorvex {
namespace {

using testing::EndsWith;

class SignInTest : public BackendJourney {
protected:
    // Uses the stored session count as a measure of completed receptions. It survives Restart, so
    // a second launch reads 2.
    int Receptions() { return Get<IPreferencesModel>().sessionCount; }

    void EnterIdentity(const std::string& name, const std::string& password) {
        Tap("identityName");
        Type(name);
        Tap("identityPassword");
        Type(password);
        Tap("identitySignInButton");
    }

    // The login is started first because it opens the dialog and stays pending. Awaiting it before
    // the form is filled in would wait for an answer that nobody gives.
    std::string LogInToSocialNetwork() {
        const auto login = Get<IFacebookService>().Auth();
        EnterIdentity("Ada King", "secret-1");
        return std::get<1>(Await(login));
    }
};

TEST_F(SignInTest, AFreshProfileFillsEveryModelAndComesBackAsTheSamePlayer) {
    Launch();
    UntilReceived();

    const Server::Player account = OnServer();
    EXPECT_EQ(Player().id, account.id);
    EXPECT_EQ(Player().name, account.name);
    EXPECT_EQ(Player().tag, account.info.tag);
    EXPECT_EQ(Player().eloScore, account.info.eloScore);
    EXPECT_EQ(Player().creationDate, account.info.created);
    EXPECT_EQ(Player().avatarId, account.avatarId);
    EXPECT_EQ(Player().dailyEventRewards.size(), account.events.dailyEventRewards.size());
    ExpectGoodsAsOnServer();

    EXPECT_TRUE(Backend().isAuthenticated);
    EXPECT_TRUE(Get<IAppInfoModel>().appBackendVersionValid);
    EXPECT_FALSE(Get<IAppInfoModel>().termsOfUseURL.empty());
    EXPECT_FALSE(Get<ISettingsModel>().bettingIncrements.empty());
    EXPECT_FALSE(Get<IAdsSettingsModel>().adPlacements.empty());
    EXPECT_EQ(Get<ILeaguesModel>().leagues.Count(), 7);
    EXPECT_TRUE(Get<IInboxModel>().items.ContainsKey(InboxMessageType::REWARD_DAILY_LEAGUE));
    EXPECT_FALSE(Get<ITournamentsModel>().openTournaments.empty());
    EXPECT_TRUE(Get<IDownloadablesModel>().downloadableItems.contains("SkinRoyal"));

    const std::string lesson = Get<ILessonsModel>().lessonsMapping.Keys().at(0);
    // Ties two models together: a lesson's key in the mapping must also find its store item, whose
    // video address ends in that key.
    EXPECT_THAT(Get<IMetaDataModel>().store->items[lesson]->videoUrl, EndsWith(lesson + ".mp4"));

    Restart();
    UntilReceived();
    EXPECT_EQ(Player().id, account.id);
    EXPECT_EQ(Receptions(), 2);
}

TEST_F(SignInTest, MaintenanceStopsBeforeTheInitData) {
    server->Configure("game-settings.json", R"({"Common": {"maintenanceFlag": true}})");
    Launch();
    Until(NavigatorViewId::SHOW_MAINTENANCE_SCREEN);
    // The pause gives a stray request time to show up, so the zero below means that maintenance
    // really stopped the sequence.
    Wait(5);
    Look("maintenance");
    EXPECT_EQ(server->Requests("GetMetaData"), 0);
}

TEST_F(SignInTest, ARejectedVersionEndsAtTheForcedUpdate) {
    server->Configure("game-settings.json", R"({"Meta": {"minimumClientVersion": "99.0.0"}})");
    Launch();
    Until(NavigatorViewId::UPDATE);
    Wait(1);
    Look("update");
    EXPECT_EQ(Receptions(), 0);
}

TEST_F(SignInTest, ThreeFailuresAndASuccessMakeFourRequestsAndOneReception) {
    server->Fail("GetMetaData", 3);
    SignIn();
    Wait(5);
    // Three failed requests and the successful one make four. The wait before it would reveal a
    // fifth request or a second reception.
    EXPECT_EQ(server->Requests("GetMetaData"), 4);
    EXPECT_EQ(Receptions(), 1);
}

TEST_F(SignInTest, InitDataIsAskedForAgainWhenTheLibraryGivesUp) {
    // Without a count, the call keeps failing until StopFailing, so the library runs out of its
    // own retries and the failure signal is raised.
    server->Fail("GetMetaData");
    Launch();
    const auto& failures = Record<GetInitDataFailedSignal>();
    Until([&] { return !failures.empty(); });
    server->StopFailing();
    UntilReceived();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(Receptions(), 1);
}

TEST_F(SignInTest, TheFillingWaitsForACatalogueThatFailsAtFirst) {
    server->Fail("GetCatalog", 2);
    Launch();
    const auto& answers = Record<GetInitDataOnCompleteSignal>();
    const auto& fillings = Record<GetInitDataCompleteSignal>();
    Until([&] { return !answers.empty(); });
    // The init data has been answered, but the catalogue is still failing, so the models must not
    // be filled yet.
    EXPECT_TRUE(fillings.empty());

    UntilReceived();
    // The reception follows in the frame after the filling.
    Wait(1);
    EXPECT_EQ(Receptions(), 1);

    // The catalogue of a later sign-in fills nothing by itself, and a second filling replaces the first.
    const int itemCount = Get<IStoreSettingsModel>().items.Count();
    EXPECT_EQ(Result(Backend().Auth()), BackendResult::SUCCESS);
    Wait(1);
    // Still one filling after signing in again, although that fetched the catalogue once more.
    EXPECT_EQ(fillings.size(), 1u);
    Get<GetInitDataSignal>().Dispatch(true);
    Until([&] { return fillings.size() == 2; });
    // An unchanged item count shows that the second filling replaced the store items instead of
    // adding to them.
    EXPECT_EQ(Get<IStoreSettingsModel>().items.Count(), itemCount);
    ExpectGoodsAsOnServer();
}

TEST_F(SignInTest, ABannedAccountIsNotTriedAgain) {
    Prepare([](Server::Player& player) { player.bannedUntil = Clock::UtcMilliseconds() + 86'400'000; });
    // Read before the launch, because preparing the account may already have caused logins. Only
    // the difference counts.
    const int before = server->Requests("LoginWithDevice");
    Launch();
    // Leaves ample time for a repeated login, which would push the count past before + 1.
    Wait(10);
    EXPECT_EQ(server->Requests("LoginWithDevice"), before + 1);
    EXPECT_FALSE(Backend().isAuthenticated);
}

TEST_F(SignInTest, ANewGuestIsAskedToSignInAtTheSecondLaunchOnly) {
    SignIn();
    for (const bool isAsked : {true, false}) {
        Restart();
        // Recording is renewed after each restart and before the reception, so each round counts
        // the events of its own launch: one login dialog at the second launch, none at the third.
        const auto& events = Record<NavigatorEventSignal>();
        UntilReceived();
        EXPECT_EQ(std::ranges::count(events, std::tuple(NavigatorEvent::SHOW_LOGIN_DLG)), isAsked ? 1 : 0);
    }
}

TEST_F(SignInTest, ALinkedSocialAccountSignsInAtTheNextLaunch) {
    SignIn();
    const std::string playerId = Player().id;
    EXPECT_EQ(Result(Backend().AuthFacebook(LogInToSocialNetwork(), true)), BackendResult::SUCCESS);
    EXPECT_EQ(std::get<1>(Await(Get<IFacebookService>().GetSocialName())), "Ada King");

    Restart();
    UntilReceived();
    // The total of one comes from the launch after the restart, so linking itself did not go
    // through this login call.
    EXPECT_EQ(server->Requests("LoginWithFacebook"), 1);
    EXPECT_EQ(Player().id, playerId);
}

TEST_F(SignInTest, LinkingAnotherPlayersAccountSwitchesToThatPlayer) {
    SignIn();
    const std::string token = LogInToSocialNetwork();
    // Reads the id anew at each call, since the signed-in player changes during the test.
    const auto signedIn = [&] { return Get<VeltriaSDK::Veltria>().TitleContext.player->PlayerId(); };
    // Without the link flag, the token signs in to its own player, which makes that player the
    // account's owner.
    ASSERT_EQ(Result(Backend().AuthFacebook(token, false)), BackendResult::SUCCESS);
    const std::string owner = signedIn();
    ASSERT_EQ(Result(Backend().AuthGuest()), BackendResult::SUCCESS);
    // The rest means something only if the guest is a different player; otherwise a switch could
    // not be seen.
    ASSERT_NE(signedIn(), owner);

    EXPECT_EQ(Result(Backend().AuthFacebook(token, true)), BackendResult::SUCCESS);
    EXPECT_EQ(signedIn(), owner);
}

TEST_F(SignInTest, AWrongPasswordKeepsTheDialogOpenUntilThePlayerGivesUp) {
    SignIn();
    LogInToSocialNetwork();
    // The first login registered the name with its password. Logging out makes the next Auth ask
    // for them again.
    Get<IFacebookService>().LogOut();

    const auto login = Get<IFacebookService>().Auth();
    EnterIdentity("Ada King", "secret-2");
    UntilVisible("identityError");
    Look("identity-wrong-password");
    Tap("IdentityDialog/closeButton");
    // The login stays pending through the error and is answered only when the dialog is closed, as
    // a cancellation.
    EXPECT_EQ(std::get<0>(Await(login)), FacebookResult::CANCELLED);
    EXPECT_FALSE(Get<IFacebookService>().isLoggedIn());
}

TEST_F(SignInTest, ThePlatformAccountExistsOnlyWhereTheSettingsSaySo) {
    SignIn();
    EXPECT_FALSE(Get<ISignInWithAppleService>().IsSupported());
    EXPECT_FALSE(std::get<0>(Await(Get<ISignInWithAppleService>().Login())));

    // The setting is written to the profile and takes effect with the restart that follows.
    Files::Write(Files::InProfile("settings.json"), R"({"signInWithApple": "local"})");
    Restart();
    UntilReceived();
    const auto login = Get<ISignInWithAppleService>().Login();
    EnterIdentity("Ada King", "secret-1");
    EXPECT_EQ(Result(Backend().AuthSignInWithApple(std::get<1>(Await(login)), true)), BackendResult::SUCCESS);

    Restart();
    UntilReceived();
    EXPECT_EQ(server->Requests("LoginWithApple"), 1);
    EXPECT_EQ(Player().id, PlayerId());
}

TEST_F(SignInTest, TheRealtimeLinkComesUpAlthoughItsTokenFailedAtFirst) {
    server->Fail("GetRealtimeToken", 2);
    SignIn();
    // Connecting takes a third token request after two failures, so the wait gets a longer limit
    // and a label for its failure message.
    Until([&] { return Get<VeltriaSDK::Veltria>().Multiplayer.IsConnected(); }, 15, "the realtime link");
}

} // namespace
} // namespace Quorvex
