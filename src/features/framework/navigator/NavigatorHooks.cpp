/*
 * Answers the conditions and carries out the effects of the transition table that need the rest of
 * the game, and reports the time spent on the CPU and multiplayer screens. Navigator calls OnEvent
 * before it looks for a row and OnRender when it shows a state, so the clock starts on entering a
 * game screen and is read at each event that reaches it there.
 */
#include "contracts/analytics/IGameModesAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/multiplayer/ChessboardEvent.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "core/Log.h"
#include "features/framework/navigator/Navigator.h"
#include "platform/device/IAndroidNativeService.h"
#include "utils/IServerClock.h"

#include <utility>

namespace Quorvex {
namespace {

// Dialogs over a game are states of their own, so time spent in them is not counted; returning to
// the game renders it and restarts the clock.
bool IsGameScreen(NS state) {
    return state == NS::CPU || state == NS::Multiplayer;
}

/// The game's side of the navigator's table, and the clock of the time spent on the two game screens.
class NavigatorHooks : public INavigatorHooks {
public:
    // Called while Navigator searches for a row, possibly several times for one event, so the
    // tests here change nothing.
    bool Holds(When condition) override {
        const MatchInfoPtr& completed = matchInfoModel->lastCompletedMatch;
        switch (condition) {
        case When::Onboarding: return onboardingModel->isOnboardingInProgress;
        case When::Puzzle: return appInfoModel->gameMode == GameMode::PUZZLE;
        case When::CPUGameInProgress: return cpuGameModel->inProgress;
        case When::LiveMatch: return IsMatchLive();
        // IsMatchLive has already checked activeMatch, which makes the dereference valid.
        case When::LiveLongMatch: return IsMatchLive() && matchInfoModel->activeMatch->isLongPlay;
        case When::NoCompletedMatch: return !completed;
        // With no completed match this is false rather than an error. A match that ended for
        // another reason meets neither this condition nor NoCompletedMatch.
        case When::MatchDeclined: return completed && completed->gameEndReason == ToString(GameEndReason::DECLINED);
        // Navigator answers Always and AfterOnlineGame before asking here. A new condition needs a
        // case in one of the two places, or the event that tests it ends in this exception.
        default: throw std::logic_error("The navigator tests this condition itself");
        }
    }

    // Runs before Navigator changes the state, so listeners to these signals still find the old
    // state current, and may send events of their own.
    void Do(Also effect) override {
        switch (effect) {
        case Also::LoadLobby: return loadLobbySignal->Dispatch();
        case Also::LoadArena: return loadArenaSignal->Dispatch();
        case Also::LoadTopics: return loadTopicsViewSignal->Dispatch();
        case Also::LoadLessons: return loadLessonsViewSignal->Dispatch();
        case Also::SendToBackground: return androidNativeService->SendToBackground();
        case Also::SelectDefaultSkill: return skillSelectedSignal->Dispatch();
        case Also::DisableModalBlockers: return disableModalBlockersSignal->Dispatch();
        case Also::ExitLongMatch: return ExitLongMatch();
        case Also::RejectDraw: return chessboardEventSignal->Dispatch(Multiplayer::ChessboardEvent::DRAW_REJECTED);
        case Also::ShowBoardResultsPanel: return showViewBoardResultsPanelSignal->Dispatch(true);
        case Also::LogMissingMatch: return Log::Error("Last completed match is null");
        // Reached by an effect that neither switch handles; Navigator deals with Nothing,
        // HideOwnView, ShowCPU and ShowMultiplayer itself.
        default: throw std::logic_error("The navigator has this effect itself");
        }
    }

    void OnRender(NS state) override {
        if (IsGameScreen(state)) timeAtScreenShown = serverClock->currentTimestamp();
    }

    // Gets the state before the transition, so the time goes to the screen being left. An event
    // that leads nowhere also closes a stretch and opens the next, so no time is reported twice.
    void OnEvent(NS state) override {
        if (!IsGameScreen(state)) return;
        const std::int64_t now = serverClock->currentTimestamp();
        // Whole seconds from millisecond stamps: shown at 10000 with an event at 14500 gives 4,
        // and the next stretch counts from 14500.
        const std::int64_t seconds = (now - std::exchange(timeAtScreenShown, now)) / 1000;
        gameModesAnalyticsService->ProcessTimeSpent(static_cast<float>(seconds),
                                                    state == NS::CPU ? nullptr : MatchOnScreen());
    }

private:
    // A board that is replaying moves does not count as live, even while a match is active.
    bool IsMatchLive() const {
        const auto& board = chessboardModel->activeChessboard;
        return matchInfoModel->activeMatch && board && !board->inPlaybackMode;
    }

    // Once a match has ended, its results still belong to the multiplayer screen, so the last
    // completed match stands in. Null when there is neither.
    const MatchInfo* MatchOnScreen() const {
        return (matchInfoModel->activeMatch ? matchInfoModel->activeMatch : matchInfoModel->lastCompletedMatch).get();
    }

    void ExitLongMatch() {
        exitLongMatchSignal->Dispatch();
        cancelHintSingal->Dispatch();
    }

    // Server time in milliseconds at which the stretch now being counted began; has meaning while
    // a game screen is the current state.
    std::int64_t timeAtScreenShown = 0;

    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<LoadArenaSignal> loadArenaSignal;
    Inject<LoadTopicsViewSignal> loadTopicsViewSignal;
    Inject<LoadLessonsViewSignal> loadLessonsViewSignal;
    Inject<SkillSelectedSignal> skillSelectedSignal;
    Inject<DisableModalBlockersSignal> disableModalBlockersSignal;
    Inject<ShowViewBoardResultsPanelSignal> showViewBoardResultsPanelSignal;
    Inject<Multiplayer::ExitLongMatchSignal> exitLongMatchSignal;
    Inject<Multiplayer::CancelHintSingal> cancelHintSingal;
    Inject<Multiplayer::ChessboardEventSignal> chessboardEventSignal;
    Inject<Multiplayer::IChessboardModel> chessboardModel;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<IOnboardingModel> onboardingModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IAndroidNativeService> androidNativeService;
    Inject<IServerClock> serverClock;
    Inject<IGameModesAnalyticsService> gameModesAnalyticsService;
};

} // namespace

// Navigator knows just the interface, so this binding is what gives its table access to the game.
void BindNavigatorHooks(Injector& injector) {
    injector.Bind<INavigatorHooks, NavigatorHooks>();
}

} // namespace Quorvex
