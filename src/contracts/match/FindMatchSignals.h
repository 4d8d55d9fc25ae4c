#pragma once

#include "contracts/match/ActionData.h"
#include "contracts/models/ProfileVO.h"
#include "core/Signal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvex {

/// What the find-opponent dialog shows during a search.
struct FindViewVO {
    ProfileVO player;
    std::optional<ProfileVO> opponent; ///< Absent while a random opponent is sought.
    bool powerMode = false;
    std::string gameMode; ///< The request's action.
    std::int64_t bettingCoins = 0;
    int timeoutSeconds = 40;
    bool isTournamentMatch = false;
    bool isTicketSpent = false;
    bool isEventMatch = false;
};

struct ShowFindMatchSignal : Signal<ActionData> {};
struct UpdateFindViewSignal : Signal<FindViewVO> {};
struct FindMatchCompleteSignal : Signal<std::string> {}; ///< Challenge id.
struct MatchFoundSignal : Signal<ProfileVO> {};          ///< The opponent.
struct SetupNetworkPlayerSignal : Signal<> {};
struct GetGameStartTimeSignal : Signal<> {};
struct GetGameStartTimeFailedSignal : Signal<> {}; ///< The search has failed: the find dialog is to bail out.
/// The search was given up: leaves room and lobby, drops a match that has not begun, and ends every wait for it.
struct FindMatchAbandonedSignal : Signal<> {};
struct StartGameSignal : Signal<> {};

} // namespace Quorvex
