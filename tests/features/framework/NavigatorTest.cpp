#include "features/framework/navigator/Navigator.h"

#include "contracts/navigation/NavigatorLink.h"
#include "core/Log.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using enum NavigatorEvent;
using V = NavigatorViewId;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers the four load effects with their screen's event, as the real commands do.
struct FakeHooks : INavigatorHooks {
    bool Holds(When condition) override { return condition == holding; }
    void Do(Also effect) override {
        effects.push_back(effect);
        if (loadEvents.contains(effect)) navigatorEventSignal->Dispatch(loadEvents.at(effect));
    }
    void OnRender(NS) override {}
    void OnEvent(NS) override {}

    const std::map<Also, NavigatorEvent> loadEvents = {{Also::LoadLobby, SHOW_LOBBY},
                                                       {Also::LoadArena, SHOW_ARENA},
                                                       {Also::LoadTopics, SHOW_TOPICS_VIEW},
                                                       {Also::LoadLessons, SHOW_LESSONS_VIEW}};
    When holding = When::Always;
    std::vector<Also> effects;
    Inject<NavigatorEventSignal> navigatorEventSignal;
};

struct Rig : Owner {
    Rig() {
        injector.BindInstance<INavigatorModel>(model);
        injector.BindInstance<INavigatorHooks>(hooks);
        Listen(hooks.navigatorEventSignal, [this](NavigatorEvent event) { navigator.HandleEvent(event); });
        Listen(injector.Get<NavigatorShowViewSignal>(), [this](V id) { shown.push_back("+" + ToString(id)); });
        Listen(injector.Get<NavigatorHideViewSignal>(), [this](V id) { shown.push_back("-" + ToString(id)); });
    }

    void Send(const std::vector<NavigatorEvent>& events) {
        for (NavigatorEvent event : events)
            navigator.HandleEvent(event);
    }

    void FromLobby(const std::vector<NavigatorEvent>& events) {
        if (model.currentState == NS::Start) Send({SHOW_SPLASH});
        Send({SHOW_LOBBY});
        Send(events);
        shown.clear();
    }

    Injector injector;
    INavigatorModel model;
    FakeHooks hooks;
    Navigator navigator;
    std::vector<std::string> shown;
};

void ExpectRowIsTaken(NS state, const Transition& row) {
    SCOPED_TRACE(ToString(state) + " on " + ToString(row.event) + " from " + ToString(row.origin.value_or(V::NONE)));
    Rig rig;
    rig.model.currentState = state;
    rig.model.viewStack = {InfoOf(state).view};
    rig.model.history = {row.when == When::AfterOnlineGame ? V::MULTIPLAYER : row.origin.value_or(V::NONE)};
    rig.hooks.holding = row.when;

    rig.Send({row.event});

    const bool reloads = rig.hooks.loadEvents.contains(row.also);
    const NS expected = reloads ? StateOpenedBy(rig.hooks.loadEvents.at(row.also)) : row.next.value_or(state);
    EXPECT_EQ(ToString(rig.model.currentState), ToString(expected));
    // A state that shows nothing of its own leaves the view stack as it was; a dialog that hides itself and stays the
    // state leaves what lay under it on top, here nothing.
    const bool shows = InfoOf(expected).presentation != Presentation::Nothing;
    const bool hidesItself = row.also == Also::HideOwnView && !row.next;
    EXPECT_EQ(rig.model.CurrentViewId(), hidesItself ? V::NONE : shows ? InfoOf(expected).view : InfoOf(state).view);
    switch (row.also) {
    case Also::Nothing: EXPECT_THAT(rig.hooks.effects, IsEmpty()); break;
    case Also::HideOwnView: EXPECT_EQ(rig.shown.at(0), "-" + ToString(InfoOf(state).view)); break;
    case Also::ShowCPU: EXPECT_EQ(rig.model.previousState, NS::CPU); break;
    case Also::ShowMultiplayer: EXPECT_EQ(rig.model.previousState, NS::Multiplayer); break;
    default: EXPECT_THAT(rig.hooks.effects, ElementsAre(row.also));
    }
}

// Fails for a row that an earlier one shadows, and for a nested event that its own state does not answer.
TEST(Navigator, EveryRowCanBeTaken) {
    for (const auto& [state, rows] : Transitions()) {
        for (const Transition& row : rows)
            ExpectRowIsTaken(state, row);
    }
}

TEST(Navigator, EveryStateIsReachedFromTheStart) {
    std::set<NS> unreached;
    for (NS state : EnumValues<NS>())
        unreached.insert(state);
    for (std::vector<NS> open{NS::Start}; !open.empty();) {
        const NS state = open.back();
        open.pop_back();
        if (!unreached.erase(state)) continue;
        for (const Transition& row : Transitions().at(state))
            open.push_back(row.next.value_or(state));
    }
    EXPECT_THAT(unreached, IsEmpty());
}

// A Close or Back on a dialog sends ESCAPE, which is a fault in a dialog without a row for it, and only a tap on that
// very button would show it. The dialogs listed have no such button: each of their buttons names where it leads.
TEST(Navigator, EveryDialogWithACloseHasABackRow) {
    const std::set<NS> withoutClose = {
        NS::Maintenance, NS::GDPRDlg, NS::OnboardingRewardDlg, NS::QuickStart,
        // The boards' choices and what follows a game against the computer.
        NS::CPUPromo, NS::CPUSafeMoveDlg, NS::CPUResultsMirrorDlg, NS::CPURVVictoryDlg, NS::CPURVNonVictoryDlg,
        // The search, the challenge, the board's choices and the dialogs after an online game.
        NS::MultiplayerFindDlg, NS::MultiplayerAcceptDlg, NS::MultiplayerPromo, NS::MultiplayerSafeMoveDlg,
        NS::MultiplayerRewardsDlg, NS::LoseCheerupDlg, NS::MultiplayerCollectWinBonusRewardDlg,
        NS::MultiplayerDefeatClaimRewardDlg, NS::MultiplayerDefeatCollectRewardDlg, NS::GameAnalyzingDlg,
        // What the lobby announces.
        NS::TournamentOverDlg, NS::ChampionshipNewRankDlg, NS::CareerProgessionDlg, NS::DailyEventsUnlockDlg,
        NS::SpinWheelUnlockDlg};
    std::vector<std::string> missing;
    for (const auto& [state, rows] : Transitions()) {
        if (InfoOf(state).presentation != Presentation::Dialog || withoutClose.contains(state)) continue;
        if (std::ranges::none_of(rows, [](const Transition& row) { return row.event == ESCAPE; }))
            missing.push_back(ToString(state));
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST(Navigator, RoutesFromTheLobby) {
    struct Route {
        std::vector<NavigatorEvent> events;
        std::vector<V> stack;
    };
    const Route routes[] = {
        {{ESCAPE, SHOW_LOBBY, SHOW_SPOT_PURCHASE}, {V::LOBBY}},
        {{SHOW_GDPR_DLG, BACK_KEY}, {V::LOBBY, V::GDPR_DLG}},
        {{SHOW_MAINTENANCE_SCREEN, BACK_KEY}, {V::LOBBY, V::SHOW_MAINTENANCE_SCREEN}},
        {{SHOW_RATE_APP_DLG, SHOW_LOGIN_DLG, ESCAPE}, {V::LOBBY, V::RATE_APP_DLG}},
        {{SHOW_SPIN_WHEEL_DLG, SHOW_SPIN_WHEEL_REWARD_DLG, SHOW_SPIN_WHEEL_DLG}, {V::LOBBY, V::SPIN_WHEEL_DLG}},
        {{SHOW_TOPICS_VIEW, SHOW_CONFIRM_DLG, ESCAPE}, {V::TOPICS_VIEW}},
        {{SHOW_CONFIRM_DLG, SHOW_MULTIPLAYER_RESULTS_DLG}, {V::LOBBY, V::CONFIRM_DLG}},
        {{SHOW_CHAT, SHOW_MULTIPLAYER_RESULTS_DLG}, {V::LOBBY, V::CHAT}},
        {{SHOW_SHOP, SHOW_FRIENDS, SHOW_SETTINGS, ESCAPE}, {V::FRIENDS}},
        {{SHOW_ARENA, SHOW_SETTINGS, ESCAPE}, {V::ARENA_VIEW}},
        {{SHOW_TOPICS_VIEW, SHOW_LESSONS_VIEW, SHOW_LESSON_VIDEO, ESCAPE, ESCAPE}, {V::TOPICS_VIEW}},
        {{SHOW_CPU, ESCAPE}, {V::CPU, V::CPU_RESULTS_DLG}},
        {{SHOW_CPU, SHOW_CPU_PROMO_DLG, BACK_KEY}, {V::CPU, V::CPU_PROMO_DLG}},
        {{SHOW_CPU, SHOW_CPU_INFO_DLG, SHOW_CPU_RESULTS_DLG}, {V::CPU, V::CPU_RESULTS_DLG}},
        {{SHOW_MULTIPLAYER, SHOW_MULTIPLAYER_PROMO_DLG, SHOW_LOBBY}, {V::LOBBY}},
        {{SHOW_MULTIPLAYER, SHOW_MULTIPLAYER_SAFE_MOVE_DLG, SHOW_LOBBY}, {V::LOBBY}},
        {{SHOW_MULTIPLAYER, SHOW_SELECT_MOOD_DLG, SHOW_MULTIPLAYER_RESULTS_DLG},
         {V::MULTIPLAYER, V::MULTIPLAYER_RESULTS_DLG}},
        {{SHOW_MULTIPLAYER, SHOW_SPOT_INVENTORY, SHOW_MULTIPLAYER_REWARDS_DLG},
         {V::MULTIPLAYER, V::MULTIPLAYER_REWARDS_DLG}},
    };
    for (const Route& route : routes) {
        Rig rig;
        rig.FromLobby(route.events);
        EXPECT_EQ(rig.model.viewStack, route.stack) << "route " << &route - routes;
    }
}

// A hard reconnection leaves the match and sends the player to the lobby, whatever dialog lies over the board.
TEST(Navigator, EveryDialogOverALiveBoardGivesWayToTheLobby) {
    for (NavigatorEvent dialog : {SHOW_MULTIPLAYER_EXIT_DLG, SHOW_MULTIPLAYER_INFO_DLG, SHOW_MULTIPLAYER_PROMO_DLG,
                                  SHOW_MULTIPLAYER_SAFE_MOVE_DLG, SHOW_MULTIPLAYER_FIFTY_MOVE_DRAW_DLG,
                                  SHOW_MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG, SHOW_MULTIPLAYER_CHAT_DLG}) {
        Rig rig;
        rig.hooks.holding = When::LiveMatch;
        rig.FromLobby({SHOW_MULTIPLAYER, dialog});
        ASSERT_EQ(rig.model.viewStack.size(), 2u) << ToString(dialog);
        rig.Send({SHOW_LOBBY});
        EXPECT_EQ(rig.model.viewStack, std::vector{V::LOBBY}) << ToString(dialog);
    }
}

// As the journeys' outages show: the lobby is reloaded whatever dialog lies over the screen.
TEST(Navigator, AHardReconnectionReachesTheLobbyOverTheDialogsOfTheShopAndTheSettings) {
    for (const auto& way :
         {std::vector{SHOW_SHOP, SHOW_PURCHASE_SUCCESS_DLG}, std::vector{SHOW_SETTINGS, SHOW_SELECT_LANGUAGE_DLG}}) {
        Rig rig;
        rig.FromLobby(way);
        ASSERT_EQ(rig.model.viewStack.size(), 2u) << ToString(way.back());
        rig.Send({SHOW_LOBBY});
        EXPECT_EQ(rig.model.viewStack, std::vector{V::LOBBY}) << ToString(way.back());
        EXPECT_THAT(Log::TakeFaults(), IsEmpty());
    }
}

// A session started over passes through the reconnecting state, which shows nothing, to the lobby.
TEST(Navigator, ASessionStartedOverReachesTheLobbyFromEveryStateButTheStopScreen) {
    for (const StateInfo& info : AllStates()) {
        Rig rig;
        rig.model.currentState = info.state;
        if (info.presentation != Presentation::Nothing) rig.model.viewStack = {info.view};
        rig.Send({SHOW_RECONNECTING, SHOW_LOBBY});
        if (info.state == NS::HardStop) {
            EXPECT_EQ(rig.model.currentState, NS::HardStop);
            EXPECT_THAT(Log::TakeFaults(), ElementsAre("Navigator: SHOW_RECONNECTING has no row in state HardStop",
                                                       "Navigator: SHOW_LOBBY has no row in state HardStop"));
            continue;
        }
        EXPECT_EQ(ToString(rig.model.currentState), ToString(NS::Lobby)) << ToString(info.state);
        EXPECT_EQ(rig.model.viewStack, std::vector{V::LOBBY}) << ToString(info.state);
        EXPECT_THAT(Log::TakeFaults(), IsEmpty()) << ToString(info.state);
    }
}

TEST(Navigator, NothingShowsBeforeTheSplashAndAnEventWithoutARowIsAFault) {
    // One event that other states have rows for, and one that no state knows: a control wired to nothing either way.
    // An on-screen Close or Back is no different.
    const std::pair<NavigatorEvent, const char*> cases[] = {
        {SHOW_LOBBY, "Navigator: SHOW_LOBBY has no row in state Start"},
        {ESCAPE, "Navigator: ESCAPE has no row in state Start"},
        {SHOW_SUPPORTVIEW_VIEW, "Navigator: SHOW_SUPPORTVIEW_VIEW has no row in state Start nor in any other"},
    };
    for (const auto& [event, fault] : cases) {
        Rig rig;
        rig.Send({event, SHOW_SPLASH});
        EXPECT_THAT(Log::TakeFaults(), ElementsAre(fault));
        EXPECT_THAT(rig.shown, ElementsAre("+SPLASH"));
        EXPECT_THAT(rig.model.history, ElementsAre(V::NONE));
        EXPECT_EQ(rig.model.previousState, NS::Start);
    }
}

TEST(Navigator, DropsQuietlyThePauseADesignedDropTheBackKeyAScreenThatShowsAndARowThatHoldsOnlyAtTimes) {
    Rig rig;
    rig.FromLobby({});
    // Not after an online game, the confirmation does not give way to a match's results.
    rig.Send({IGNORE, SHOW_LOBBY, SHOW_SPOT_PURCHASE, SHOW_CONFIRM_DLG, SHOW_MULTIPLAYER_RESULTS_DLG});
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
    EXPECT_THAT(rig.model.viewStack, ElementsAre(V::LOBBY, V::CONFIRM_DLG));

    Rig beforeTheSplash;
    beforeTheSplash.Send({BACK_KEY});
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
}

// A dialog closes on the device's key as on its own Close button, and ignoring ESCAPE holds the key as well.
TEST(Navigator, TheBackKeyTakesTheBackRowWhereThereIsOne) {
    Rig rig;
    rig.FromLobby({SHOW_SPIN_WHEEL_REWARD_DLG});
    rig.Send({BACK_KEY});
    EXPECT_THAT(rig.model.viewStack, ElementsAre(V::LOBBY));
    EXPECT_THAT(rig.shown, ElementsAre("-SPIN_WHEEL_REWARD_DLG"));

    rig.model.ignoreEvent = ESCAPE;
    rig.FromLobby({SHOW_SPIN_WHEEL_REWARD_DLG});
    rig.Send({BACK_KEY});
    EXPECT_THAT(rig.model.viewStack, ElementsAre(V::LOBBY, V::SPIN_WHEEL_REWARD_DLG))
        << "ignoring ESCAPE holds the key";
}

TEST(Navigator, AScreenHidesWhatCoversItTopFirst) {
    Rig rig;
    rig.FromLobby({SHOW_DAILY_EVENT_DLG, SHOW_SELECT_TIME_MODE});
    rig.Send({SHOW_LOBBY});
    EXPECT_THAT(rig.shown, ElementsAre("-SELECT_TIME_MODE", "-DAILY_EVENT_DLG"));
    EXPECT_THAT(rig.model.history, ElementsAre(V::SELECT_TIME_MODE));

    rig.FromLobby({SHOW_QUICKSTART_DLG});
    rig.Send({SHOW_MULTIPLAYER});
    EXPECT_THAT(rig.shown, ElementsAre("-QUICKSTART_DLG", "-LOBBY", "+MULTIPLAYER"));
}

TEST(Navigator, RenderingAgainRepeatsOnlyADialogAndKeepsTheBackKeyAlive) {
    Rig rig;
    rig.FromLobby({});
    rig.navigator.Render();
    EXPECT_THAT(rig.shown, IsEmpty());

    rig.FromLobby({SHOW_SPIN_WHEEL_REWARD_DLG});
    rig.navigator.Render();
    EXPECT_THAT(rig.shown, ElementsAre("+SPIN_WHEEL_REWARD_DLG"));
    rig.Send({ESCAPE});
    EXPECT_THAT(rig.model.viewStack, ElementsAre(V::LOBBY));
}

TEST(Navigator, DropsTheIgnoredEvent) {
    Rig rig;
    rig.model.ignoreEvent = SHOW_SHOP;
    rig.FromLobby({SHOW_SHOP});
    EXPECT_EQ(rig.model.currentState, NS::Lobby);
}

TEST(Navigator, AMediatorHearsOnlyOfItsOwnView) {
    Rig rig;
    rig.FromLobby({});
    std::string calls;
    NavigatorLink link;
    link.Attach(rig, V::SHOP, [&] { calls += "show "; }, [&] { calls += "hide"; });
    rig.Send({SHOW_SHOP, SHOW_FRIENDS, SHOW_LOBBY});
    EXPECT_EQ(calls, "show hide");
}

} // namespace
} // namespace Quorvex
