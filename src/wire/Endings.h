#pragma once

#include <array>
#include <optional>
#include <string_view>

/// Why a match ends: the game reports it, the server checks and records it.
namespace Quorvex::Wire::Endings {

inline constexpr std::string_view Checkmate = "CHECKMATE";
inline constexpr std::string_view Stalemate = "STALEMATE";
inline constexpr std::string_view InsufficientMaterial = "DRAW_BY_INSUFFICIENT_MATERIAL";
inline constexpr std::string_view FiftyMovesWithMove = "DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE";
inline constexpr std::string_view FiftyMovesWithoutMove = "DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE";
inline constexpr std::string_view ThreefoldWithMove = "DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE";
inline constexpr std::string_view ThreefoldWithoutMove = "DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE";
inline constexpr std::string_view TimerExpired = "TIMER_EXPIRED";
inline constexpr std::string_view Resignation = "RESIGNATION";
inline constexpr std::string_view PlayerDisconnected = "PLAYER_DISCONNECTED";
inline constexpr std::string_view Declined = "DECLINED";
inline constexpr std::string_view Abandon = "ABANDON";
inline constexpr std::string_view DrawOffered = "DRAW_BY_DRAW_OFFERED";

struct Ending {
    std::string_view name;
    /// Whether a match that ends so has a winner.
    bool decisive;
};

/// In the order of the game's `GameEndReason`, which is checked against this when it compiles.
inline constexpr std::array<Ending, 13> All{{
    {Checkmate, true},
    {Stalemate, false},
    {InsufficientMaterial, false},
    {FiftyMovesWithMove, false},
    {FiftyMovesWithoutMove, false},
    {ThreefoldWithMove, false},
    {ThreefoldWithoutMove, false},
    {TimerExpired, true},
    {Resignation, true},
    {PlayerDisconnected, true},
    {Declined, true},
    {Abandon, true},
    {DrawOffered, false},
}};

/// The key of a match's end data (`challengeEndedInfo`) under which the server gives each side's time left, in
/// milliseconds by player id, when the match ended on an event that is no move: a resignation, an agreed draw, a claim
/// without a move. The times are those at the moment when the server took that event, so that both players' clocks
/// stop alike however their links lag; otherwise the key is absent, and the last turn has fixed the clocks. A game that
/// does not know the key ignores it.
inline constexpr std::string_view ClocksKey = "clocks";

/// Whether a match that ends for the reason has a winner; none for a name that is no reason.
constexpr std::optional<bool> IsDecisive(std::string_view reason) {
    for (const Ending& ending : All) {
        if (ending.name == reason) return ending.decisive;
    }
    return std::nullopt;
}

} // namespace Quorvex::Wire::Endings
