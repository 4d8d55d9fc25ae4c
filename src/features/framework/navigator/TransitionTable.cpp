/*
 * Builds rows of the transition table through chained calls. The methods turn events or origins
 * into transitions, and Add appends each one to the list of every state held. The order of calls
 * is therefore the order in which rows are tried.
 */
#include "features/framework/navigator/TransitionTable.h"

namespace Quorvex {

using enum NavigatorEvent;

Rows::Rows(TransitionTable& table, std::initializer_list<NS> states) : table(table), states(states) {}

Rows& Rows::Add(const Transition& row) {
    for (NS state : states) {
        // Indexing creates an empty list for a state that has none yet.
        table[state].push_back(row);
    }
    return *this;
}

Rows& Rows::Opens(std::initializer_list<NavigatorEvent> events, Also also) {
    for (NavigatorEvent event : events) {
        Add({.event = event, .also = also, .next = StateOpenedBy(event)});
    }
    return *this;
}

Rows& Rows::Back(NS next) {
    return Add({.event = ESCAPE, .next = next});
}

Rows& Rows::BackTo(std::initializer_list<NavigatorViewId> origins, Also also) {
    for (NavigatorViewId origin : origins) {
        Add({.event = ESCAPE, .origin = origin, .also = also, .next = StateShowing(origin)});
    }
    return *this;
}

Rows& Rows::BackReloads(std::initializer_list<NavigatorViewId> origins) {
    static const std::map<NavigatorViewId, Also> loaders = {
        {NavigatorViewId::LOBBY, Also::LoadLobby},
        {NavigatorViewId::ARENA_VIEW, Also::LoadArena},
        {NavigatorViewId::TOPICS_VIEW, Also::LoadTopics},
        {NavigatorViewId::LESSONS_VIEW, Also::LoadLessons},
    };
    for (NavigatorViewId origin : origins) {
        // No next state is set: the event that the command sends moves on, so the state must open
        // that event as well. An origin without a loader makes at() throw std::out_of_range.
        Add({.event = ESCAPE, .origin = origin, .also = loaders.at(origin)});
    }
    return *this;
}

Rows& Rows::Ignores(std::initializer_list<NavigatorEvent> events) {
    for (NavigatorEvent event : events) {
        Add({.event = event});
    }
    return *this;
}

Rows& Rows::YieldsToMatch(std::optional<NavigatorViewId> origin, When when) {
    for (NavigatorEvent event : {SHOW_MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_REWARDS_DLG,
                                 SHOW_MULTIPLAYER_FIFTY_MOVE_DRAW_DLG, SHOW_MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG}) {
        // With neither argument given, the four rows fit unconditionally.
        Add({event, origin, when, Also::ShowMultiplayer, StateOpenedBy(event)});
    }
    return *this;
}

} // namespace Quorvex
