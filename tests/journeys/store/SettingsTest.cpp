/*
 * Changes the settings on their screen and in the menus of both games, then checks that the change
 * takes effect and outlasts a restart. A scripted game that ends in a promotion tests sound, music
 * and automatic queening together, once against the computer and once online. The audio output's
 * list of recent effects serves as evidence, so the tests clear it before the steps they measure.
 */
#include "contracts/launch/BackendEnvironment.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/settings/IAudioService.h"
#include "features/settings/settings-screen/ChooseBackendDlg.h"
#include "journeys/store/StoreJourney.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/device/IDeviceShell.h"
#include "platform/notifications/NotificationTray.h"
#include "platform/storage/PlayerPrefs.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using enum NavigatorViewId;

// Paired with REPLIES, the pawn goes a4, takes on b5, takes on a6, steps to a7 and takes the
// knight on b8, where it promotes. No move names a piece, so the game has to choose it.
const std::vector<std::string> ROAD_TO_PROMOTION{"a2a4", "a4b5", "b5a6", "a6a7", "a7b8"};
// One reply for each white move. The first two put pawns where White captures them, and the rest
// only advance the h-pawn.
const std::deque<std::string> REPLIES{"b7b5", "a7a6", "h7h6", "h6h5", "h5h4"};

class SettingsScreen : public StoreJourney {
protected:
    // Returns a reference to the output's own list, so clear() really empties it.
    auto& Heard() { return Get<IAudioOutput>().state.recentEffects; }

    void ExpectAQueenAndSilence() {
        // The position is read from a8 along Black's back rank: rook on a8, the new white queen on
        // b8, bishop on c8.
        EXPECT_THAT(DrawnPosition(), testing::StartsWith("rQb"));
        EXPECT_THAT(Heard(), testing::IsEmpty());
        EXPECT_FALSE(Get<IAudioOutput>().state.music);
    }
};

TEST_F(SettingsScreen, TheSwitchesSurviveARestartAndRuleBothGames) {
    LaunchToLobby();
    Open("settingsButton", SETTINGS);
    Look("settings");
    EXPECT_FALSE(IsVisible("notificationsRow/toggle"));
    EXPECT_FALSE(IsVisible("switchBackendButton"));

    Heard().clear();
    Tap("soundRow/toggle");
    // Switching sound off makes no click, while switching it on again does.
    EXPECT_EQ(Heard().size(), 0u);
    Tap("soundRow/toggle");
    EXPECT_EQ(Heard().size(), 1u);
    // Sound is on again after the two taps above, so this third tap leaves it off for the games
    // below.
    for (const std::string row : {"soundRow", "musicRow", "autoQueenRow"})
        Tap(row + "/toggle");
    Open("SettingsView/backButton", LOBBY);

    RestartToLobby();
    Heard().clear();
    // The replies have to be scripted before the game starts, or the computer could answer with
    // moves that block the pawn.
    ScriptComputer(REPLIES);
    StartComputerGame(ChessColor::WHITE);
    for (const auto& move : ROAD_TO_PROMOTION) {
        TapMove(move);
        AwaitComputer();
    }
    ExpectAQueenAndSilence();

    RestartToLobby();
    StartBotGame(ChessColor::WHITE, REPLIES);
    Play(ROAD_TO_PROMOTION);
    AwaitTurn();
    ExpectAQueenAndSilence();
}

TEST_F(SettingsScreen, TheMenusOfBothGamesSwitchTheSoundEffects) {
    LaunchToLobby();
    StartComputerGame(ChessColor::WHITE);
    Open("menuButton", CPU_EXIT_DLG);
    Look("cpu-menu");
    EXPECT_EQ(TextOf("cpuMenuSoundSlot/stateText"), "On");
    Heard().clear();
    Tap("cpuMenuSoundSlot/toggle");
    EXPECT_FALSE(Get<IAudioService>().IsAudioOn());
    EXPECT_THAT(Heard(), testing::IsEmpty());
    Open("continueButton", CPU);

    RestartToLobby();
    StartBotGame(ChessColor::WHITE, REPLIES);
    Open("menuButton", MULTIPLAYER_EXIT_DLG);
    // The sound was switched off in the computer game's menu, and the restart and the other menu
    // both have to respect that.
    EXPECT_EQ(TextOf("onlineMenuSoundSlot/stateText"), "Off");
    Tap("onlineMenuSoundSlot/toggle");
    EXPECT_TRUE(Get<IAudioService>().IsAudioOn());
    EXPECT_EQ(Heard().size(), 1u);
    Look("online-menu");
    Open("continueButton", MULTIPLAYER);
    // The setting changes behind the closed menu, so reopening it must read the current state
    // rather than the one it showed last.
    Get<IAudioService>().ToggleAudio(false);
    Open("menuButton", MULTIPLAYER_EXIT_DLG);
    EXPECT_EQ(TextOf("onlineMenuSoundSlot/stateText"), "Off");
}

TEST_F(SettingsScreen, TheLanguageChangesAtOnceAndSurvivesARestart) {
    LaunchToLobby();
    Open("settingsButton", SETTINGS);
    Open("selectLanguageButton", SELECT_LANGUAGE_DLG);
    Tap("Türkçe");
    // The open dialog's own title has to change at once, without being reopened.
    EXPECT_EQ(TextOf("SelectLanguageDlgView/titleLabel"), "Dil Seçin");
    Look("language");
    Open("SelectLanguageDlgView/closeButton", SETTINGS);
    EXPECT_EQ(TextOf("currentLanguage"), "Türkçe");

    Quit();
    // The strings are put back to the first language by hand, since the test process goes on.
    // Turkish can then return only from the saved setting.
    Strings::Select(0);
    LaunchToLobby();
    Open("settingsButton", SETTINGS);
    EXPECT_TRUE(IsVisible("Ayarlar"));
}

TEST_F(SettingsScreen, LinksPermissionAndTheTestersBackendSwitch) {
    LaunchToLobby();
    auto& app = Get<IAppInfoModel>();
    // These values are set before the screen opens, which decides then which rows to show. In the
    // first test, without them, neither the notifications row nor the backend button appears.
    app.operatingSystemCode = OperatingSystemCode::SYSINFO_OS_CODE_IOS;
    Player().isQuorvexTester = true;
    // The cast is to a reference, so it throws std::bad_cast if the notification centre is some
    // other class.
    dynamic_cast<NotificationTray&>(Get<INotificationCenter>()).permission = PermissionStatus::Undefined;
    Open("settingsButton", SETTINGS);
    for (const char* link : {"chatButton", "termsButton", "privacyButton"})
        Tap(link);
    EXPECT_THAT(Get<IDeviceShell>().openedUrls,
                testing::ElementsAre(app.chatOnDiscordURL, app.termsOfUseURL, app.privacyPolicyURL));
    EXPECT_EQ(TextOf("notificationsRow/stateText"), "Off");
    Tap("notificationsRow/toggle");
    Until([this] { return TextOf("notificationsRow/stateText") == "On"; }, 2);

    const std::string current = ChooseBackendDlg::NameOf(Get<BackendEnvironmentConfig>().selectedEnvironment).Text();
    EXPECT_EQ(TextOf("switchBackendButton"), "Backend: " + current) << "words, not the code's names";
    Tap("switchBackendButton");
    Wait(0.5);
    EXPECT_FALSE(IsTappable("backendConfirmButton"));
    const Vec2 centre = Find("backendPicker")->Centre();
    // The neighbour tapped is the one below if the first row is selected and the one above
    // otherwise, so there is always a row to hit.
    const bool isFirst = Get<BackendEnvironmentConfig>().selectedEnvironment == BackendEnvironment::Development;
    // Discards the clicks made so far, so that the next count covers just the tapped row.
    TakeClicks();
    // A row is 96 units high on a layout 2048 units high, scaled to the window. In a window 1024
    // pixels high the tap lands 48 pixels from the centre.
    TapAt(centre + Vec2{0, isFirst ? 1.0f : -1.0f} * (Automation::WindowSize().y / 2048 * 96));
    Wait(0.5);
    EXPECT_EQ(TakeClicks(), 1) << "a tapped row clicks as a button does";
    Look("settings-backend");
    Tap("backendConfirmButton");
    const auto saved = static_cast<BackendEnvironment>(PlayerPrefs::GetInt(BACKEND_ENVIRONMENT_KEY, -1));
    // The choice is stored for later, while the running game keeps the environment it started
    // with.
    EXPECT_NE(saved, Get<BackendEnvironmentConfig>().selectedEnvironment);
    EXPECT_THAT(TextOf("backendConfirmText"), testing::HasSubstr(ChooseBackendDlg::NameOf(saved).Text()));
    EXPECT_THAT(TextOf("backendConfirmText"), testing::Not(testing::HasSubstr(ToString(saved))));
}

} // namespace
} // namespace Quorvex
