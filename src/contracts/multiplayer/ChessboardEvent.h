#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

namespace Quorvex::Multiplayer {

/// Drives the board of an online game.
QUORVEX_ENUM(ChessboardEvent, GAME_STARTED, GAME_ACCEPT_REQUESTED, GAME_ACCEPTED, GAME_DECLINED, SQUARE_CLICKED,
             PLAYER_MOVE_COMPLETE, OPPONENT_MOVE_COMPLETE, OPPONENT_MOVE_RENDER_COMPLETED, DRAW_CLAIMED, DRAW_REJECTED,
             GAME_ENDED, PROMO_SELECTED, MOVE_CONFIRMED, MOVE_UNDO, OFFBOARD_CLICKED);

struct ChessboardEventSignal : Signal<ChessboardEvent> {}; ///< Only while a board is active.

} // namespace Quorvex::Multiplayer
