#pragma once

#include "features/framework/navigator/NavigatorStates.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace Quorvex {

/// What must hold for a transition to be taken.
enum class When {
    Always,
    AfterOnlineGame,
    Onboarding,
    Puzzle,
    CPUGameInProgress,
    LiveMatch,
    LiveLongMatch,
    NoCompletedMatch,
    MatchDeclined,
};

/// What a transition does before its next state renders.
enum class Also {
    Nothing,
    HideOwnView,
    ShowCPU,
    ShowMultiplayer,
    LoadLobby,
    LoadArena,
    LoadTopics,
    LoadLessons,
    SendToBackground,
    SelectDefaultSkill,
    DisableModalBlockers,
    ExitLongMatch,
    RejectDraw,
    ShowBoardResultsPanel,
    LogMissingMatch,
};

/// One row of a state's table. The first row that fits an event is taken.
struct Transition {
    NavigatorEvent event = NavigatorEvent::ESCAPE;
    /// Holds when, of all the origins in the state's rows, this is the most recent in the history.
    std::optional<NavigatorViewId> origin = std::nullopt;
    When when = When::Always;
    Also also = Also::Nothing;
    /// Without one the state stays, unless `also` navigates.
    std::optional<NS> next = std::nullopt;
};

using TransitionTable = std::map<NS, std::vector<Transition>>;

/// The navigator's whole table.
const TransitionTable& Transitions();

/// Adds rows to the table of one or several states.
class Rows {
public:
    Rows(TransitionTable& table, std::initializer_list<NS> states);

    Rows& Add(const Transition& row);
    /// Each event leads to the state that it asks for.
    Rows& Opens(std::initializer_list<NavigatorEvent> events, Also also = Also::Nothing);
    /// The back key leads to this state wherever the player came from.
    Rows& Back(NS next);
    /// The back key returns to whichever of the origins the player passed last.
    Rows& BackTo(std::initializer_list<NavigatorViewId> origins, Also also = Also::Nothing);
    /// As BackTo, for screens that are rebuilt by a command, which then sends their event.
    Rows& BackReloads(std::initializer_list<NavigatorViewId> origins);
    /// The match may end, or a draw become claimable, under this dialog: it gives way to the game's own.
    Rows& YieldsToMatch(std::optional<NavigatorViewId> origin = std::nullopt, When when = When::Always);
    /// The state stays, by design, whatever asks for these.
    Rows& Ignores(std::initializer_list<NavigatorEvent> events);

private:
    TransitionTable& table;
    std::vector<NS> states;
};

} // namespace Quorvex
