/*
 * Signs players in through the login, connect and social connection dialogs against the test
 * server, and checks which account they end up with. A login nobody owns is linked to the current
 * player, while one owned by another account switches the client to that account. The switching
 * tests build that owner first, with a sign-in followed by MoveToANewDevice(), and then repeat the
 * sign-in as a guest. Result signals tell when a sign-in has ended, and the server's player record
 * shows what was stored.
 */
#include "backend-client/Veltria.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/SignInSignals.h"
#include "journeys/backend/BackendJourney.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

using V = NavigatorViewId;

class SocialSignIn : public BackendJourney {
protected:
    // The client reads this file from the profile, so it has to be written before the launch.
    // Without it the login dialog shows no siwaButton.
    void OfferPlatformAccount() { Files::Write(Files::InProfile("settings.json"), R"({"signInWithApple": "local"})"); }

    void EnterIdentity() {
        Tap("identityName");
        Type("Ada King");
        Tap("identityPassword");
        Type("secret-1");
        Tap("identitySignInButton");
    }

    /// Types the login that a tap has asked for, and says whether the sign-in succeeded.
    template <class ResultSignal = AuthFacebookResultSignal>
    bool FinishSignIn() {
        // Recording starts before the identity is typed, so a result that comes quickly is not
        // missed.
        const auto& results = Record<ResultSignal>();
        EnterIdentity();
        Until([&] { return !results.empty(); }, 60, "the end of the sign-in");
        // The extra half second gives a second, unwanted result time to arrive before the count is
        // checked.
        Wait(0.5);
        EXPECT_EQ(results.size(), 1u);
        // The background state must be back to NONE once the sign-in is over, whether it succeeded
        // or failed.
        EXPECT_EQ(Get<IAppInfoModel>().appBackgroundState, AppBackgroundState::NONE);
        return std::get<0>(results[0]).isSuccessful;
    }

    // Signs in once and restarts, because the login dialog is shown to a guest at the second
    // launch and not at the first.
    void SecondLaunch() {
        PlayerPrefs::SetLong("puzzleTime", TimeUtil::unixTimestampMilliseconds());
        SignIn();
        Restart();
        Until(V::LOGIN_DLG);
        Wait(1);
    }

    /// Makes the player the owner of the login, and comes back as a guest with a new device and a typed name.
    std::string MoveToANewDevice() {
        const std::string owner = PlayerId();
        Quit();
        // The values are ones a new guest would not have, so ExpectLoaded() can tell the two
        // accounts apart. League 2 is what the lobby shows as "Silver".
        server->Edit(owner, [](Server::Player& player) {
            player.name = player.info.editedName = "Owner";
            player.coins = 7654;
            player.info.league = 2;
        });
        // Without the stored credentials the next launch creates another player. The remove_all()
        // call takes files and folders alike and accepts a path that does not exist.
        for (const char* file : {"preferences.json", "credentials.json", "saves"})
            std::filesystem::remove_all(Files::InProfile(file));
        Prepare([](Server::Player& player) { player.name = player.info.editedName = "Visitor"; });
        LaunchToLobby();
        EXPECT_NE(Player().id, owner);
        return owner;
    }

    // Taps the lobby 0.1 s after the guest button, while the dialog is still drawn. The
    // leaderboard must open within 2 s, so a fading dialog that kept taking input would fail here.
    void ChooseGuestAndTapTheLobbyBehind(const std::string& dialog) {
        Tap(dialog + "/guestButton");
        Wait(0.1);
        EXPECT_TRUE(IsVisible(dialog)) << "the dialog fades";
        TapOver("leaderboardButton");
        Until(V::LEADERBOARD_VIEW, 2);
    }

    // Links the login to a first player and returns that player's id. On return the client is in
    // the lobby as a different guest.
    std::string OwnLoginThenMove() {
        LaunchToLobby();
        Tap("socialConnectionButton");
        EXPECT_TRUE(FinishSignIn());
        return MoveToANewDevice();
    }

    // Checks the id and coins in the client, the name on the server and the widgets in the lobby.
    // The name must still be "Owner", so neither the guest's "Visitor" nor the login's "Ada King"
    // may overwrite it.
    void ExpectLoaded(const std::string& owner) {
        EXPECT_EQ(Player().id, owner);
        EXPECT_EQ(Player().coins, 7654);
        EXPECT_EQ(server->Read(owner).name, "Owner");
        EXPECT_TRUE(IsVisible("Owner"));
        EXPECT_TRUE(IsVisible("Silver"));
        EXPECT_TRUE(IsTappable("inviteButton"));
        // The multiplayer connection has to come back after the switch, which may take a moment,
        // hence the wait.
        Until([&] { return Get<VeltriaSDK::Veltria>().Multiplayer.IsConnected(); });
    }
};

TEST_F(SocialSignIn, AGuestIsAskedAtTheSecondLaunchAndNotAtTheThird) {
    SecondLaunch();
    Look("login");
    EXPECT_FALSE(IsVisible("siwaButton"));
    const auto& cycles = Record<PromotionCycleOverSignal>();
    Tap("guestButton");
    Until(V::LOBBY);
    Wait(1);
    // Choosing to stay a guest ends the promotion cycle exactly once.
    EXPECT_EQ(cycles.size(), 1u);

    Restart();
    // Recording begins right after the restart, before the lobby is reached, so a login dialog
    // shown on the way would be counted.
    const auto& shown = Record<NavigatorShowViewSignal>();
    Until(V::LOBBY);
    // The three seconds leave time for a dialog that would open late over the lobby.
    Wait(3);
    EXPECT_EQ(std::ranges::count(shown, std::tuple(V::LOGIN_DLG)), 0);
}

TEST_F(SocialSignIn, TheBackKeyOnTheLoginDialogLetsTheLaunchGoOn) {
    SecondLaunch();
    const auto& cycles = Record<PromotionCycleOverSignal>();
    Back();
    Wait(1);
    EXPECT_EQ(cycles.size(), 1u);
    EXPECT_FALSE(IsVisible("guestButton"));
}

TEST_F(SocialSignIn, TheLobbyTakesATapAsTheLoginDialogBeginsToFade) {
    SecondLaunch();
    ChooseGuestAndTapTheLobbyBehind("LoginDlgView");
}

TEST_F(SocialSignIn, TheLobbyTakesATapAsTheConnectDialogBeginsToFade) {
    LaunchToLobby();
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_CONNECT_DLG);
    Wait(1);
    ChooseGuestAndTapTheLobbyBehind("ConnectDlgView");
}

TEST_F(SocialSignIn, TheLoginDialogStaysAfterACancelledLoginAndClosesAfterALinkedOne) {
    SecondLaunch();
    Tap("fbButton");
    Tap("IdentityDialog/closeButton");
    // The second tap works only if closing the identity dialog left the login dialog open and
    // usable.
    Tap("fbButton");
    const std::string playerId = Player().id;
    EXPECT_TRUE(FinishSignIn());
    Until(V::LOBBY);
    // Linking keeps the player: the id stays the same, and a guest without a typed name takes the
    // name from the login.
    EXPECT_EQ(Player().id, playerId);
    EXPECT_EQ(OnServer().name, "Ada King");
    EXPECT_TRUE(IsVisible("Ada King"));
}

TEST_F(SocialSignIn, TheConnectDialogOffersBothAccounts) {
    OfferPlatformAccount();
    Prepare([](Server::Player& player) { player.name = player.info.editedName = "Typed"; });
    LaunchToLobby();
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_CONNECT_DLG);
    Wait(1);
    Look("connect");
    Tap("siwaButton");
    EXPECT_TRUE(FinishSignIn<AuthSignInWithAppleResultSignal>());
    Until(V::LOBBY);
    // A name the player has typed is kept. The login's "Ada King" does not replace it.
    EXPECT_EQ(OnServer().name, "Typed");
}

TEST_F(SocialSignIn, ALoginThatAnotherAccountOwnsLoadsThatAccountAndKeepsItsName) {
    const std::string owner = OwnLoginThenMove();
    Tap("socialConnectionButton");
    EXPECT_TRUE(FinishSignIn());
    Look("switched");
    ExpectLoaded(owner);
}

TEST_F(SocialSignIn, ThePlatformAccountSwitchesToo) {
    OfferPlatformAccount();
    LaunchToLobby();
    Tap("socialConnectionButton");
    Wait(1);
    Look("social-connection");
    Tap("signInWithAppleButton");
    EXPECT_TRUE(FinishSignIn<AuthSignInWithAppleResultSignal>());

    // The platform login now belongs to the first player, so the same login on the new device has
    // to switch accounts.
    const std::string owner = MoveToANewDevice();
    Tap("socialConnectionButton");
    Tap("signInWithAppleButton");
    EXPECT_TRUE(FinishSignIn<AuthSignInWithAppleResultSignal>());
    ExpectLoaded(owner);
}

TEST_F(SocialSignIn, ASwitchWhoseDataNeverComesFailsAndBringsTheGuestBack) {
    OwnLoginThenMove();
    // The id is read after the move, so it is the guest's and not the owner's.
    const std::string guest = Player().id;
    // The login itself can still succeed. What fails is loading the data of the account it leads
    // to, and the whole sign-in must then report failure.
    server->Fail("GetMetaData");
    Tap("socialConnectionButton");
    EXPECT_FALSE(FinishSignIn());
    EXPECT_FALSE(Get<IFacebookService>().isLoggedIn());

    server->StopFailing();
    // The guest's id and a tappable button are awaited together, since the id alone would not show
    // that the lobby is usable again.
    Until([&] { return Player().id == guest && IsTappable("socialConnectionButton"); }, 60, "the guest's lobby");
}

} // namespace
} // namespace Quorvex
