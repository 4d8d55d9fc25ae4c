#pragma once

#include "contracts/models/TournamentData.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

struct LoadArenaSignal : Signal<> {};
struct TournamentOpFailedSignal : Signal<>, Momentary {}; ///< The answer to whoever asked.
struct UpdateTournamentsSignal : Signal<> {};
struct UpdateTournamentsViewSignal : Signal<> {};
struct GetTournamentLeaderboardSignal : Signal<std::string, bool> {};     ///< Tournament id, fetch even if recent.
struct UpdateTournamentLeaderboardSignal : Signal<std::string> {};        ///< Tournament id.
struct UpdateTournamentLeaderboardPartialSignal : Signal<std::string> {}; ///< Tournament id or short code.
struct UpdateTournamentLeaderboardViewSignal : Signal<> {};
struct ToggleLeaderboardViewNavButtons : Signal<bool> {};
struct FetchLiveTournamentRewardsSignal : Signal<std::string> {};         ///< Short code.
struct UpdateLiveTournamentRewardsSuccessSignal : Signal<std::string> {}; ///< Short code.
struct OnTournamentEndRewardViewClickedSignal : Signal<std::string> {};   ///< Inbox message id.
struct TournamentOverDialogueClosedSignal : Signal<> {};
struct UpdateChestInfoDlgViewSignal : Signal<TournamentReward> {};
struct RankPromotedDlgClosedSignal : Signal<> {};
struct StartLobbyChampionshipTimerSignal : Signal<> {};

} // namespace Quorvex
