#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

namespace Quorvex::CPU {

/// Drives the board of the game against the computer.
QUORVEX_ENUM(ChessboardEvent, GAME_STARTED, SQUARE_CLICKED, PLAYER_MOVE_COMPLETE, OPPONENT_MOVE_COMPLETE,
             OPPONENT_MOVE_RENDER_COMPLETED, DRAW_CLAIMED, DRAW_REJECTED, GAME_ENDED, PROMO_SELECTED, MOVE_UNDO,
             MOVE_CONFIRMED, STEP_BACK, STEP_FORWARD, OFFBOARD_CLICKED);

struct ChessboardEventSignal : Signal<ChessboardEvent> {};

} // namespace Quorvex::CPU
