/*
 * Opens games against the computer and settles their ends. A player has one current game, kept in
 * the entitlements, and EndComputerGame measures a reported end against it: first its identity,
 * then the referee's view, then the limits on pay. Only an end that passes them all marks the game
 * as paid and may open the next level.
 */
#include "server/game/ComputerGames.h"

#include "core/Log.h"
#include "core/Random.h"
#include "server/game/Referee.h"
#include "server/support/CallError.h"
#include "wire/Bots.h"
#include "wire/Calls.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

/// How many of `moves` are the player's, on the side that the game was opened with.
std::size_t PlayerMoves(const ComputerGame& game, const Json& moves) {
    const std::size_t plies = moves.is_array() ? moves.size() : 0;
    // White moves first and so has the odd ply: of 5 plies, White made 3 and Black 2. Anything but
    // an array counts as no moves.
    return game.playerColor == "white" ? (plies + 1) / 2 : plies / 2;
}

} // namespace

const ComputerLevelReward& OpenLevel(const World& world, const Player& player, std::int64_t level) {
    const auto& levels = world.config.game.Common.cpuModeRewards;
    const auto found = levels.find(std::to_string(level));
    if (found == levels.end()) throw Refusal(fmt::format("There is no computer level {}", level));
    if (level > player.entitlements.computerLevel) {
        throw Refusal(
            fmt::format("Computer level {} is locked: win level {} first", level, player.entitlements.computerLevel));
    }
    return found->second;
}

std::string OpenComputerGame(World& world, Player& player, std::int64_t level, const std::string& playerColor) {
    OpenLevel(world, player, level);
    if (playerColor != "white" && playerColor != "black") throw BadRequest("The player has white or black");
    // Replaces the current game, paid or not; an end that arrives later for the old id is refused
    // as NoSuchComputerGame.
    player.entitlements.computerGame = {
        .id = Random::UniqueId(), .level = static_cast<int>(level), .playerColor = playerColor, .startedAt = world.now};
    return player.entitlements.computerGame.id;
}

void EndComputerGame(World& world, Player& player, const Fields& end) {
    Entitlements& entitlements = player.entitlements;
    ComputerGame& game = entitlements.computerGame;
    if (game.id.empty() || end.Text("gameId") != game.id || end.Integer("level") != game.level)
        throw Refusal(Wire::EndRefusal::NoSuchComputerGame);
    // A repeated end returns quietly, before it can touch any limit or pay again.
    if (game.isPaid) return;

    const bool playerWins = end.Flag("playerWins");
    LimitRefusedEnds(world, player.id);
    if (!IsBorneOutAgainstComputer(world, player.id, game, end.Text("gameEndReason"), playerWins, end.Any("moves")))
        RefuseEnd(world, player.id, Wire::EndRefusal::ComputerGameNotEndedThatWay);
    // Counted from the last paid end: with 30 seconds configured, an end after 29 is refused and
    // one after 30 passes.
    if (world.now < entitlements.computerGameAt + world.config.rules.computerGameSeconds * SecondMs)
        throw Refusal(Wire::EndRefusal::PaidTooRecently);
    // A game ends whenever the player resigns, and a loss pays whatever its moves; one that was not played at all
    // pays only a few times an hour.
    if (PlayerMoves(game, end.Any("moves")) == 0 && !world.throttles.unplayedComputerGames.Take(player.id, world.now)) {
        throw Refusal(Wire::EndRefusal::UnplayedPaidEnough);
    }
    // Taken last, so that an end refused above does not use up one of the hour's paid games.
    if (!world.throttles.computerGames.Take(player.id, world.now)) throw Refusal(Wire::EndRefusal::PaidEnoughThisHour);

    game.isPaid = true;
    entitlements.computerGamePaid.clear();
    entitlements.computerGameAt = world.now;
    // Only a win at the highest open level counts: with level 4 open, winning level 2 changes
    // nothing and winning level 4 opens level 5.
    if (playerWins && game.level == entitlements.computerLevel && game.level < Wire::Bots::ComputerLevels) {
        entitlements.computerLevel += 1;
        Log::Info("Player {} has unlocked computer level {}", player.id, entitlements.computerLevel);
    }
}

} // namespace Quorvex::Server
