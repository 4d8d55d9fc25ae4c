/*
 * Checks the player's profile page: its figures, the change of name, the photo and the sharing,
 * along with the question about skill that a new player gets. Values are set in the client's model
 * or on the server, then read back as the texts on the screen. Changes made on the page are
 * compared with the server's player, and the new name also after a restart.
 */
#include "contracts/backend/BackendSignals.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "journeys/competition/CompetitionJourney.h"
#include "platform/device/IDeviceShell.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using enum NavigatorViewId;

class Stats : public CompetitionJourney {
protected:
    void OpenStats() {
        Tap("ProfilePicView");
        Reach(STATS);
    }

    void SubmitName(const std::string& name) {
        Tap("nameEditButton");
        // The field opens with the current name in it, so it is emptied before typing. The line
        // break at the end submits.
        Node::Of(Layer::Screens).Find("StatsView/nameInput").Set("text", std::string());
        Type(name + "\n");
        Wait(0.5);
    }
};

TEST_F(Stats, TheWinRateRoundsHalvesToEven) {
    Prepare([](Server::Player& player) { player.info.earnings = 12'345; });
    LaunchToLobby();
    // Drawn games count in the total. 1 of 8 is 12.5 and goes down to the even 12, 3 of 8 is 37.5
    // and goes up to the even 38, 2 of 3 is 67, and no games at all give 0% and no division by
    // zero.
    for (const auto& [won, lost, drawn, text] :
         {std::tuple{0, 0, 0, "0%"}, {1, 7, 0, "12%"}, {2, 0, 1, "67%"}, {3, 4, 1, "38%"}}) {
        Player().totalGamesWon = won;
        Player().totalGamesLost = lost;
        Player().totalGamesDrawn = drawn;
        // The page is loaded again for each row, so that it takes up the changed totals.
        Get<LoadStatsSignal>().Dispatch();
        Reach(STATS);
        EXPECT_EQ(TextOf("onlineWinPct"), text);
    }
    // Still the last row: 3 + 4 + 1 games.
    EXPECT_EQ(TextOf("onlineTotal"), "8");
    EXPECT_EQ(TextOf("winnings"), "12.35K");
    Tap("copyTagButton");
    Wait(0.5);
    Look("stats");
    EXPECT_EQ(Get<IDeviceShell>().ClipboardText(), OnServer().info.tag);

    Tap("infoButton");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("infoTooltip"));
    Look("stats-social-info");
    Tap("settingsButton");
    Reach(SETTINGS);
    Back();
    Tap("StatsView/supportButton");
    Reach(SUPPORT_VIEW);
    Back();
    Reach(STATS);
    // The tooltip is opened on purpose before sharing, so that its absence from the shared picture
    // means something.
    Tap("infoButton");
    Wait(0.5);
    ASSERT_TRUE(IsVisible("infoTooltip"));
    Tap("shareButton");
    Reach(SHARE_SCREEN_DIALOG, "stats-share");
    EXPECT_FALSE(IsVisible("infoTooltip")) << "the shared picture is of the profile alone";
    Back();
    Reach(STATS);
}

TEST_F(Stats, ANewNameShowsInTheLobbyAndAfterARestart) {
    LaunchToLobby();
    const std::string oldName = Player().name;
    OpenStats();
    // The same name, blanks only and nothing at all are no change, so no question may come up.
    for (const std::string& noChange : {oldName, std::string("   "), std::string()}) {
        SubmitName(noChange);
        EXPECT_FALSE(IsVisible("yesButton"));
    }
    SubmitName("Nobody");
    Tap("noButton");
    EXPECT_EQ(OnServer().name, oldName);

    // A tap beside the field ends the editing as Return does: an unchanged name just closes it, a new one asks.
    Tap("nameEditButton");
    TapOver("onlineTotal");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("StatsView/nameInput"));
    EXPECT_FALSE(IsVisible("yesButton"));
    Tap("nameEditButton");
    Type("x");
    TapOver("onlineTotal");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("StatsView/nameInput"));
    EXPECT_TRUE(IsVisible("yesButton"));
    Tap("noButton");

    // The blanks around the name are cut off, while the tags have to appear as plain characters
    // wherever the name is shown.
    SubmitName(" <b>Ada</b> ");
    Look("stats-confirm-name");
    EXPECT_TRUE(IsVisible("Become <b>Ada</b>?"));
    Tap("yesButton");
    Wait(1);
    EXPECT_EQ(TextOf("StatsView/playerName"), "<b>Ada</b>");
    Tap("backButton");
    Reach(LOBBY);
    EXPECT_TRUE(IsVisible("<b>Ada</b>"));
    Restart();
    Reach(LOBBY);
    EXPECT_TRUE(IsVisible("<b>Ada</b>"));
}

TEST_F(Stats, TheNameFieldCountsLettersAsTheServerDoes) {
    LaunchToLobby();
    OpenStats();
    // Five families are 35 code points and 55 code units, but five letters.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    // One family is four emoji of two code units each and three joiners: 7 code points, 11 code
    // units. Counted either way, five of them would exceed the limit of 32.
    std::string families;
    for (int i = 0; i < 5; ++i)
        families += family;
    SubmitName(families);
    Tap("yesButton");
    Wait(1);
    EXPECT_EQ(OnServer().name, families);
    Look("stats-emoji-name");

    // Letters beyond the 32 that a name may have are not taken.
    SubmitName(std::string(31, 'a') + "e\u0301zz");
    // The question names the whole name.
    const auto question = Find("NameConfirmDialog/titleLabel").value();
    EXPECT_FALSE(question.isElided) << question.text;
    Look("stats-confirm-long-name");
    Tap("yesButton");
    Wait(1);
    // The e and its combining accent are one letter, the 32nd after 31 times a. Both code points
    // stay, and the two z are dropped.
    EXPECT_EQ(OnServer().name, std::string(31, 'a') + "e\u0301");
}

TEST_F(Stats, APhotoNeedsPermissionAndIsThenUploaded) {
    const std::filesystem::path folder = Files::InProfile("Pictures");
    Files::Write(folder / "king.png", Picture("kings/7").Resized(256, 256).ToPng());
    Files::Write(Files::InProfile("settings.json"), Json{{"photoFolder", folder.string()}}.dump());
    // The folder, the settings and the denied access are all in place before the launch. The first
    // attempt to take a photo then ends at the request for permission.
    PlayerPrefs::SetInt("photo_access_denied", 1);
    LaunchToLobby();
    OpenStats();
    Tap("profilePicButton");
    Reach(CHANGE_PHOTO_DLG, "stats-photo");
    Tap("takePhotoButton");
    Reach(STATS, "stats-photo-permission");
    Tap("openPhotoSettingsButton");
    Tap("photoAccessToggle");
    Tap("PhotoAccessDialog/closeButton");

    Tap("profilePicButton");
    Tap("choosePhotoButton");
    Tap("king.png");
    // The upload finishes some time after the choice, so the server's player is polled until it
    // has a picture id.
    Until([&] { return !OnServer().info.uploadedPicId.empty(); });
    Reach(STATS, "stats-with-photo");
    EXPECT_TRUE(Get<IPicsModel>().GetPlayerPic(Player().id));
    EXPECT_TRUE(IsTappable("backButton"));
}

TEST_F(Stats, TheSkillQuestionStartsTheReceptionOnceHoweverOftenItIsAnswered) {
    // No step of the start-up asks it, so a signed-in player is put back on the splash.
    LaunchToLobby();
    // The state has to be the splash before the event is dispatched, as the navigator decides by
    // its current state where an event leads.
    Get<INavigatorModel>().currentState = NS::Splash;
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_SKILL_LEVEL_DLG);
    Reach(SKILL_LEVEL_DLG, "skill-level");

    Owner watch;
    int receptions = 0;
    watch.Listen(Get<ReceptionSignal>(), [&] { ++receptions; });
    // Answers twice, by the button and by going back. Only one reception may follow, with the
    // first answer's level.
    Tap("yesButton");
    Back();
    AwaitLobby();
    EXPECT_EQ(Player().skillLevel, "beginner");
    EXPECT_EQ(receptions, 1);
}

} // namespace
} // namespace Quorvex
