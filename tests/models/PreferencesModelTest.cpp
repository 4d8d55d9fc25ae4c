/*
 * Checks how the preferences are written, read back, defaulted and protected from damage. Most
 * tests change values through Prefs(), go through the fixture's save, reset or restart, and then
 * look at the values, the "prefs" file or the log.
 */
#include "ModelsFixture.h"
#include "contracts/models/IPreferencesModel.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PreferencesModelTest : ModelsFixture {
    // Fetched on each call, because many tests restart and thereby replace the model.
    IPreferencesModel& Prefs() { return Get<IPreferencesModel>(); }
};

TEST_F(PreferencesModelTest, EveryKindOfValueSurvivesARestart) {
    const DateTime lastAd = DateTime::Now();
    Prefs().isMusicOn = false;
    Prefs().gameCountCPU = 7;
    // Too large for 32 bits, so it would not survive being stored as an int.
    Prefs().blitzStartTime = 1'700'000'000'123;
    Prefs().minutesSpentToday = 2.5f;
    Prefs().secretId = "abc";
    Prefs().freeHint = FreePowerUpStatus::NOT_CONSUMED | FreePowerUpStatus::AVAILABLE;
    Prefs().intervalBetweenPregameAds = lastAd;
    Prefs().lessonsUnlocked = {"a", "b"};
    Prefs().dailyResourceManager["resourceGems"]["SpecialItemKey"] = 3;
    Prefs().isSafeMoveOn = true;
    Prefs().isRateAppDialogueShown = true;
    Save();
    Start();

    EXPECT_FALSE(Prefs().isMusicOn);
    EXPECT_EQ(Prefs().gameCountCPU, 7);
    EXPECT_EQ(Prefs().blitzStartTime, 1'700'000'000'123);
    EXPECT_EQ(Prefs().minutesSpentToday, 2.5f);
    EXPECT_EQ(Prefs().secretId, "abc");
    // Both flags have to come back; together they make 6.
    EXPECT_EQ(static_cast<int>(Prefs().freeHint), 6);
    EXPECT_EQ(Prefs().intervalBetweenPregameAds, lastAd);
    EXPECT_THAT(Prefs().lessonsUnlocked, ElementsAre("a", "b"));
    EXPECT_EQ(Prefs().dailyResourceManager["resourceGems"]["SpecialItemKey"], 3);
    // These two were true when saved: they are not kept beyond the run.
    EXPECT_FALSE(Prefs().isSafeMoveOn);
    EXPECT_FALSE(Prefs().isRateAppDialogueShown);
}

TEST_F(PreferencesModelTest, TheFileHasItsFixedKeysAndForms) {
    Prefs().lessonsRewarded = {"a", "b"};
    Save();

    const auto file = files.OpenReader("prefs");
    EXPECT_TRUE(file->Read<bool>("audioState"));
    EXPECT_EQ(file->Read<int>("continueWithoutAdLevel"), 1);
    EXPECT_EQ(file->Read<int>("resourceBundleSpecialItemTicket"), 0);
    // A list takes one key for each element, numbered from 0, so the second element is under 1.
    EXPECT_EQ(file->Read<std::string>("lessonsRewarded1"), "b");
    // This is DateTime::MaxValue() in its binary form, written as text.
    EXPECT_EQ(file->Read<std::string>("intervalBetweenPregameAds"), "3155378975999999999");
    EXPECT_EQ(file->Read<std::string>("piggyBankAvailable"), "0");
    // The launch day comes from the server's clock and not from the device's.
    EXPECT_EQ(DateTime::FromBinaryText(file->Read<std::string>("lastLaunchDay")),
              TimeUtil::ToDateTime(serverClock.now));
}

TEST_F(PreferencesModelTest, MissingKeysKeepTheirDefaults) {
    WriteKey("prefs", "audioState", false);
    // Needed next to audioState: a file with audioState alone counts as damaged, as a later test
    // shows.
    WriteKey("prefs", "musicState", true);
    Start();

    EXPECT_FALSE(Prefs().isAudioOn);
    EXPECT_EQ(Prefs().defaultTimeControlIndex, 2);
    EXPECT_EQ(Prefs().intervalBetweenPregameAds, DateTime::MaxValue());
}

TEST_F(PreferencesModelTest, AListComesBackAsLastSavedHoweverOftenItIsLoaded) {
    Prefs().lessonsUnlocked = {"a", "b", "c"};
    Save();
    // The shorter list must not bring back "b" and "c" from the earlier save, and the second load
    // must not add "d" again.
    Prefs().lessonsUnlocked = {"d"};
    Save();
    Start();
    Load();

    EXPECT_THAT(Prefs().lessonsUnlocked, ElementsAre("d"));
}

TEST_F(PreferencesModelTest, ADamagedFileIsDeletedAndGivesTheDefaults) {
    // A number that is text, a date that is text, and a file that has lost nearly all its keys.
    const std::function<void()> damages[] = {
        [&] { WriteKey("prefs", "levelAchievedX", std::string("no number")); },
        [&] { WriteKey("prefs", "piggyBankAvailable", std::string("no date")); },
        [&] {
            files.DeleteFile("prefs");
            WriteKey("prefs", "audioState", false);
        },
    };
    for (const auto& damage : damages) {
        // Saved as false, so that true after the restart can only be the default.
        Prefs().isAudioOn = false;
        Save();
        damage();
        // Makes sure that the message found below belongs to this damage.
        log.clear();
        Start();

        EXPECT_TRUE(Prefs().isAudioOn);
        EXPECT_FALSE(files.FileExists("prefs"));
        EXPECT_THAT(log, HasSubstr("Corrupt saved prefs! "));
    }
}

TEST_F(PreferencesModelTest, AFailedSaveDeletesTheFileAndKeepsTheValues) {
    // Creates the file first, so that its deletion can be seen.
    Save();
    Prefs().sessionCount = 4;
    files.unwritable = "prefs";
    Save();

    EXPECT_FALSE(files.FileExists("prefs"));
    EXPECT_THAT(log, HasSubstr("Critical error when saving prefs. File deleted. "));
    EXPECT_EQ(Prefs().sessionCount, 4);
}

TEST_F(PreferencesModelTest, AHardDisconnectionLosesNothingEvenWhenTheAppPausesDuringIt) {
    Prefs().sessionCount = 4;
    // The 4 has not been saved by the test, so the reset itself must preserve it. The save that
    // follows sees a 0 and must not put that in its place.
    Reset();
    EXPECT_EQ(Prefs().sessionCount, 0);
    Save();
    Reset();
    Load();

    EXPECT_EQ(Prefs().sessionCount, 4);
}

TEST_F(PreferencesModelTest, StartingWritesNoFileSoThatANewPlayerIsRecognised) {
    // The fixture has already started the models once by now, with a reset and a load.
    EXPECT_FALSE(files.FileExists("prefs"));
}

TEST_F(PreferencesModelTest, ANewDayClearsOnlyTheDailyValues) {
    Prefs().gamesPlayedPerDay = Prefs().gameFinishedCount = 5;
    Prefs().dailyResourceManager["resourceUsed"]["SpecialItemHint"] = 2;
    Prefs().freeDailyRatingBooster = FreePowerUpStatus::CONSUMED;
    Prefs().ResetDailyPrefers();

    EXPECT_EQ(Prefs().gamesPlayedPerDay, 0);
    EXPECT_EQ(Prefs().gameFinishedCount, 5);
    // The count goes to 0 but its key stays; at() would throw if it were removed.
    EXPECT_EQ(Prefs().dailyResourceManager.at("resourceUsed").at("SpecialItemHint"), 0);
    EXPECT_EQ(Prefs().freeDailyRatingBooster, FreePowerUpStatus::NOT_CONSUMED);

    // A used free booster is given back on a new day, while a bought one keeps its state.
    Prefs().freeDailyRatingBooster = FreePowerUpStatus::BOUGHT;
    Prefs().ResetDailyPrefers();
    EXPECT_EQ(Prefs().freeDailyRatingBooster, FreePowerUpStatus::BOUGHT);
}

} // namespace
} // namespace Quorvex
