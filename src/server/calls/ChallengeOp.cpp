/*
 * Starts and ends matches, games against the computer, the first game and puzzles. ChallengeOp
 * picks the handler by operation, and the handler works on the calling player, throwing a Refusal
 * for a request that does not hold. The reported end of a match is judged first, by
 * JudgeEndAgainstBot when the match has no room and by JudgeEnd otherwise, and EndMatch then gets
 * the moves and clocks of that judgement.
 */
#include "server/calls/Handlers.h"
#include "server/game/ComputerGames.h"
#include "server/game/Matches.h"
#include "server/game/Referee.h"
#include "server/support/CallError.h"
#include "server/support/Time.h"
#include "wire/Calls.h"
#include "wire/Endings.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server::Handlers {
namespace {

constexpr std::size_t MaxCpuStatsBytes = 48 * 1024;
/// The client counts the pause between puzzles from before the solving, the server from after it.
constexpr std::int64_t PuzzleSlackMs = HourMs;

// The match's settings arrive as a JSON text inside the call, so they are parsed and wrapped in
// Fields of their own.
Json StartChallenge(Call& call) {
    const Json request = ParseObject(call.args.Text("challengeData", Fields::LongText));
    const Match match = StartMatch(call.world, call.player, Fields(request));
    Json reply = {{"challengeId", match.id}};
    // The bot's think times come from it, so that the referee can work out the bot's clock.
    if (match.room.empty()) reply["botSeed"] = match.botSeed;
    return reply;
}

Json EndChallenge(Call& call) {
    auto match = FindMatch(call.world, call.args.Text("challengeId"));
    if (!match || !match->Side(call.player.id)) throw Refusal(Wire::EndRefusal::NoSuchMatch);

    // The first accepted report ends the match. A later one, such as the other player's, skips
    // this block and gets the stored result, so it cannot change the outcome.
    if (!match->ended) {
        const std::string reason = call.args.Text("gameEndReason");
        // Three outcomes: none for an unknown reason, true for an end with a winner, false for a
        // draw. For a draw the client's winnerId is ignored and stays empty.
        const std::optional<bool> decisive = Wire::Endings::IsDecisive(reason);
        if (!decisive) throw Refusal("There is no such reason for a match to end");
        const std::string winnerId = *decisive ? call.args.Text("winnerId") : "";
        if (*decisive && !match->Side(winnerId)) throw Refusal("The winner must be one of the two players");
        Judgement judged;
        if (match->room.empty()) {
            // A player's own loss costs the referee nothing.
            if (winnerId != match->sides.back().playerId) LimitRefusedEnds(call.world, call.player.id);
            judged = JudgeEndAgainstBot(call.world, *match, reason, winnerId, call.args.Any("moves"));
            // RefuseEnd has to throw, since EndMatch below would otherwise store an end that the
            // moves do not bear out.
            if (!judged.isBorneOut) RefuseEnd(call.world, call.player.id, Wire::EndRefusal::NotEndedThatWay);
        } else {
            judged = JudgeEnd(call.world, *match, call.player.id, winnerId);
            if (!judged.isBorneOut) throw Refusal(Wire::EndRefusal::NotEndedThatWay);
        }
        EndMatch(call.world, *match, reason, winnerId, judged.movesMade, judged.clocks);
    }
    // EndMatch must have filled endData by now, as the reply is parsed from it in both cases.
    return {{"challengeId", match->id}, {"challengeEndedInfo", Json::parse(match->endData)}};
}

/// Opens a game against the computer, whose rewards name it when it ends.
Json StartCpuGame(Call& call) {
    const std::int64_t level = call.args.Integer("level", 0, std::numeric_limits<int>::max());
    return {{"challengeId", OpenComputerGame(call.world, call.player, level, call.args.Text("playerColor"))}};
}

Json SaveCpuProgress(Call& call) {
    std::string stats = ToText(call.args.Object("cpuStatsModel"));
    // The size is that of the text written again from the parsed object, which is what gets
    // stored, not of the text that the client sent.
    if (!call.args.Has("cpuStatsModel") || stats.size() > MaxCpuStatsBytes) throw Refusal("That cannot be saved");
    call.player.cpuStats = std::move(stats);
    return Json::object();
}

Json EndOnboarding(Call& call) {
    // Sets the flag and tests its old value in one step, so a repeated call finds it set and the
    // reward is granted once.
    if (std::exchange(call.player.info.isOnboardingCompleted, true)) throw Refusal("The first game is over already");

    const Money& reward = call.world.config.economy.Rewards.onboardingReward;
    call.player.Grant({{Coins, reward.coins}, {Gems, reward.gems}});
    return Json::object();
}

Json EndPuzzle(Call& call) {
    Entitlements& entitlements = call.player.entitlements;
    if (call.world.now < entitlements.puzzleAt) throw Refusal("The next puzzle is not due yet");

    const CommonSettings& settings = call.world.config.game.Common;
    // A setting of 24 hours makes the next puzzle due 23 hours from now. A setting of 1 leaves no
    // wait.
    entitlements.puzzleAt = call.world.now + settings.unlockPuzzleAfterHours * HourMs - PuzzleSlackMs;
    // A flag and not a count: the "puzzleReward" claim clears it, and gifts left unclaimed do not
    // add up.
    entitlements.puzzleGift = true;
    call.player.puzzleIndex += 1;
    call.player.Grant({{Coins, settings.puzzleCompletedCoinsReward}});
    return Json::object();
}

} // namespace

Json ChallengeOp(Call& call) {
    static const Operations operations = {{"startChallenge", StartChallenge}, {"endChallenge", EndChallenge},
                                          {"startCpuGame", StartCpuGame},     {"saveCpuProgress", SaveCpuProgress},
                                          {"endOnboarding", EndOnboarding},   {"endPuzzle", EndPuzzle}};
    return RunOperation(operations, call);
}

} // namespace Quorvex::Server::Handlers
