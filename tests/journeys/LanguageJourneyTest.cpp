#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "journeys/store/StoreJourney.h"
#include "platform/Resources.h"
#include "platform/Strings.h"

#include <set>
#include <sstream>

namespace Quorvex {
namespace {

using enum NavigatorViewId;

constexpr std::size_t ENGLISH = 0;
constexpr std::size_t TURKISH = 1;
constexpr std::size_t HINDI = 2;
constexpr std::size_t RUSSIAN = 7;
constexpr char ARABIC_NAME[] = "ليلى حسن";

/// The texts of all the tables of a language.
std::set<std::string> TextsOf(std::size_t language) {
    const auto folder = fmt::format("strings/{}", Strings::Locales()[language].code);
    std::set<std::string> texts;
    for (const auto& table : Resources::List(folder)) {
        std::istringstream lines(Resources::Read(folder + "/" + table));
        for (std::string line; std::getline(lines, line);)
            texts.insert(line.substr(line.find(" = ") + 3));
    }
    return texts;
}

class LanguageJourney : public StoreJourney {
protected:
    void SetUp() override {
        Prepare([](Server::Player& player) { player.name = ARABIC_NAME; });
    }

    /// Changes the language under the open screen. No frame runs, so that nothing can redraw a label in between.
    void CheckInEveryLanguage(const std::string& screen) {
        Wait(0.6);
        const auto english = TextsOf(ENGLISH);
        ASSERT_TRUE(english.contains("Play"));
        for (std::size_t language = 1; language < Strings::Locales().size(); ++language) {
            const auto place = fmt::format("{}-{}", screen, Strings::Locales()[language].code);
            const auto translated = TextsOf(language);
            Strings::Select(language);
            for (const auto& label : Automation::Elements()) {
                const bool isStale = english.contains(label.text) && !translated.contains(label.text);
                EXPECT_FALSE(isStale) << place << ": " << label.path << " still says " << label.text;
                EXPECT_FALSE(label.isElided) << place << ": " << label.path << " cuts off " << label.text;
            }
            if (language == TURKISH || language == HINDI || language == RUSSIAN) Look(place);
        }
        Strings::Select(ENGLISH);
    }
};

TEST_F(LanguageJourney, ChoosingALanguageRelabelsTheScreensBehindTheDialog) {
    LaunchToLobby();
    Open("settingsButton", SETTINGS);
    Open("selectLanguageButton", SELECT_LANGUAGE_DLG);
    Tap("Русский");
    EXPECT_TRUE(IsVisible("Настройки"));
    Open("SelectLanguageDlgView/closeButton", SETTINGS);
    Back();
    Until(LOBBY);

    EXPECT_EQ(TextOf("CareerCardView/playButton"), "Играть");
    EXPECT_EQ(TextOf("CareerCardView/nextTitle"), "Следующая лига: Бронза");
    EXPECT_THAT(TextOf("onlineCount"), testing::StartsWith("Игроки"));
    EXPECT_TRUE(IsVisible(ARABIC_NAME));
    // The trophies of a win and of a loss stand apart from their captions.
    for (const auto& [caption, number] :
         {std::pair("winCaption", "trophiesCountOnWins"), {"lossCaption", "trophiesCountOnLosses"}}) {
        const auto words = Find(std::string("CareerCardView/") + caption).value();
        EXPECT_GE(Find(std::string("CareerCardView/") + number)->corner.x - words.corner.x - words.size.x, 4)
            << words.text;
    }
}

TEST_F(LanguageJourney, TheLobbyAndTheScreensAroundIt) {
    LaunchToLobby();
    // The countdowns follow the language at once, as every other label does.
    Strings::Select(RUSSIAN);
    EXPECT_THAT(TextOf("leaderboardButton/timer"), testing::MatchesRegex(".* [0-9]+ д [0-9]+ ч"));
    Strings::Select(ENGLISH);
    for (const char* card : {"CareerCardView", "SpeedChessCardView", "CPUCardView", "LessonCardView"}) {
        SwipeToCard(card);
        CheckInEveryLanguage(card);
    }
    for (const char* button : {"shopButton", "inventoryButton", "settingsButton"}) {
        Tap(button);
        CheckInEveryLanguage(button);
        if (button != std::string("inventoryButton")) continue;
        // The catalogue's names and descriptions come from the server in English.
        Strings::Select(RUSSIAN);
        EXPECT_TRUE(IsVisible("Подсказки"));
        EXPECT_TRUE(IsVisible("Показывает лучший ход."));
        Strings::Select(ENGLISH);
    }
    Back();
    Tap("friendsButton");
    CheckInEveryLanguage("friendsButton");
}

TEST_F(LanguageJourney, TheLessons) {
    LaunchToLobby();
    SwipeToCard("LessonCardView");
    Open("topicsButton", TOPICS_VIEW);
    CheckInEveryLanguage("lessons-topics");
    // The lessons' sections, topics and titles come from the server in English.
    Strings::Select(RUSSIAN);
    for (const char* text : {"Новичок", "Как играть", "Как ходят фигуры"})
        EXPECT_TRUE(IsVisible(text)) << text;
    Strings::Select(ENGLISH);
    Back();
    SwipeToCard("LessonCardView");
    Open("viewAllButton", LESSONS_VIEW);
    CheckInEveryLanguage("lessons-list");
    Tap("LessonPieces/tileButton");
    Until(LESSON_VIDEO);
    Tap("playPauseButton");
    CheckInEveryLanguage("lessons-video");
}

TEST_F(LanguageJourney, TheCompetitionScreens) {
    // A lost streak of two wins shows the most of the daily challenge; the start shows its rules first.
    Prepare([](Server::Player& player) {
        player.info.gamesLost = 5;
        player.events.dailyEventProgress = 2;
        player.events.dailyEventState = "lost";
    });
    LaunchToFirstPopup();
    IPreferencesModel& preferences = Get<IPreferencesModel>();
    preferences.spinWheelUnlockedAnimationPlayed = true;
    preferences.isRateAppDialogueFirstTimeShown = preferences.hasRated = true;
    Until(DAILY_EVENT_RULES_DLG);
    CheckInEveryLanguage("daily-rules");
    Open("startChallengeButton", DAILY_EVENT_DLG);
    CheckInEveryLanguage("daily-challenge");
    Tap("closeButton");
    Until(LOBBY);

    Open("ProfilePicView", STATS);
    CheckInEveryLanguage("stats");
    // The country's name comes from the system's lists in each language.
    Strings::Select(RUSSIAN);
    EXPECT_NE(TextOf("country"), "USA");
    Strings::Select(ENGLISH);
    EXPECT_EQ(TextOf("country"), "USA");
    Tap("backButton");
    Until(LOBBY);

    Get<LoadArenaSignal>().Dispatch();
    Until(ARENA_VIEW);
    CheckInEveryLanguage("arena");
    Strings::Select(RUSSIAN);
    for (const char* text : {"Еженедельный чемпионат", "Рапид 10 мин"})
        EXPECT_TRUE(IsVisible(text)) << text;
    Strings::Select(ENGLISH);
    Open("Arena10Min/openButton", TOURNAMENT_LEADERBOARD_VIEW);
    CheckInEveryLanguage("tournament");
    Tap("backButton");
    Until(ARENA_VIEW);
    Open("LeagueProfileStripView", LEAGUE_PERKS_VIEW);
    CheckInEveryLanguage("league-perks");

    // The names of the leagues come from the title data in English.
    Strings::Select(RUSSIAN);
    EXPECT_EQ(TextOf("league1/dailyChest"), "Сундук дня: Бронза");
    Back();
    Until(ARENA_VIEW);
    EXPECT_EQ(TextOf("nextLeague"), "Далее: Бронза");
    Strings::Select(ENGLISH);
}

TEST_F(LanguageJourney, AGameAgainstTheComputer) {
    LaunchToLobby();
    ScriptComputer({"f7f6", "g7g5"});
    StartComputerGame(ChessColor::WHITE);
    for (const char* move : {"e2e4", "d2d4"}) {
        TapMove(move);
        AwaitComputer();
    }
    CheckInEveryLanguage("computer-game");
    TapMove("d1h5");
    // Until the rewards have been counted and the next level announced.
    Wait(9.8);
    CheckInEveryLanguage("computer-results");
}

TEST_F(LanguageJourney, AnOnlineGame) {
    LaunchToLobby();
    StartBotGame(ChessColor::WHITE, {"e7e5", "b8c6", "g8f6"});
    Play({"e2e4", "f1c4", "d1h5"});
    AwaitTurn();
    CheckInEveryLanguage("online-game");
    Play({"h5f7"});
    Until(MULTIPLAYER_REWARDS_DLG);
    // The league that opens the piggy bank comes from the title data in English.
    UntilVisible("availableAtText");
    Strings::Select(RUSSIAN);
    EXPECT_EQ(TextOf("availableAtText"), "Откроется в лиге «Бронза»");
    Strings::Select(ENGLISH);
    UntilVisible("declineButton");
    CheckInEveryLanguage("online-rewards");
    Tap("declineButton", 30);
    Until(MULTIPLAYER_RESULTS_DLG);
    CheckInEveryLanguage("online-results");
    // The rank dialog fills its texts as it opens: in Russian, the league's name stays whole beside the
    // championship's kind and countdown.
    Strings::Select(RUSSIAN);
    Tap("MatchResultsView/continueButton");
    Until(CHAMPIONSHIP_NEW_RANK_DLG);
    UntilVisible("ChampionshipNewRankDlgView/continueButton");
    Wait(0.6);
    for (const auto& label : Automation::Elements())
        EXPECT_FALSE(label.isElided) << label.path << " cuts off " << label.text;
    Look("online-rank-ru");
    Strings::Select(ENGLISH);
}

} // namespace
} // namespace Quorvex
