#pragma once

#include "contracts/chess/IChessService.h"
#include "contracts/models/MatchInfo.h"
#include "contracts/multiplayer/IChessboardModel.h"

namespace Quorvex::Multiplayer {

/// Plays a legal move of the side to move, and notes on the board and the match what came of it.
void PlayMove(IChessService& rules, Chessboard& board, MatchInfo& match, const ChessMove& move);

/// Sets the game up again from the moves that both players have, and returns them as the screen draws them.
std::vector<MoveVO> ProcessResume(IChessService& rules, Chessboard& board, MatchInfo& match);

} // namespace Quorvex::Multiplayer
