/*
 * Asks the backend to open a game, and builds the evidence that goes with a reward claim. Opening
 * runs asynchronously, and a canceled request stays silent like a successful one.
 */
#include "features/cpu/states/ServerGame.h"

#include "platform/Strings.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex::CPU {

void ServerGame::Open() {
    const int level = game->cpuStrength;
    backendService->ChallengeOpStartCpuGame(level, board->playerColor == ChessColor::WHITE)
        .Then(*this, [this, level](BackendResult result) {
            if (result == BackendResult::SUCCESS || result == BackendResult::CANCELED) return;
            notificationRecievedSignal->Dispatch({.title = Tr("ComputerTable", "gameNotOpenedTitle"),
                                                  .body = Tr("ComputerTable", "gameNotOpenedBody", level)});
        });
}

// Reads the live board and game, so it must be called before they are reset. The moves keep the
// order in which they were played, and the game's id is added only if there is one.
Json ServerGame::RewardReason() const {
    Json moves = Json::array();
    for (const ChessMove& move : board->moveList)
        moves.push_back(move.Name());
    Json reason = {{"reason", Quorvex::Wire::Rewards::Grant::ComputerGame},
                   {"level", game->cpuStrength},
                   {"moves", moves},
                   {"gameEndReason", ToString(board->gameEndReason)},
                   {"playerWins", board->winnerId == player->id}};
    if (game->serverGameId) reason["gameId"] = *game->serverGameId;
    return reason;
}

} // namespace Quorvex::CPU
