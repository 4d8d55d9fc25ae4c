#include "server/game/Referee.h"

#include "core/Log.h"
#include "server/game/LevelCheck.h"
#include "server/support/CallError.h"
#include "server/support/Time.h"
#include "wire/Bots.h"
#include "wire/Endings.h"
#include "wire/MoveFlags.h"
#include "wire/Rooms.h"
#include "wire/TimeControls.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Quorvex::Server {
namespace {

using namespace Wire::Rooms;
namespace Ending = Wire::Endings;

constexpr int WhiteOnTheWire = 1;
/// How far a client lets the other's times stray from its own.
constexpr std::int64_t ClockToleranceMs = 2 * SecondMs;
constexpr std::int64_t LargestTime = std::int64_t{1} << 50;

} // namespace

std::optional<std::int64_t> DurationOf(const Room& room) {
    const Json properties = room.Properties();
    const Json& friendlyCode = Fields(properties).Any("ACTION_CODE");
    const std::string code =
        !room.IsRated() && friendlyCode.is_string() ? friendlyCode.get<std::string>() : room.settings.lobby.name;
    const auto minutes = Wire::TimeControls::MinutesOf(code);
    if (!minutes) Log::Warning("Room {} names no time control: \"{}\"", room.name, code);
    return minutes ? std::optional(*minutes * MinuteMs) : std::nullopt;
}

namespace {

/// A match as an honest client makes it of the room's events: what such a client drops is dropped here.
class Replay {
public:
    Replay(const World& world, const Match& match, const Room& room, std::int64_t duration)
        : now(world.now), duration(duration), rules(world.newChessRules()),
          increment(match.isSpeedChess ? world.config.game.Common.speedChessTimeIncrement * SecondMs : 0),
          sides{Side{match.sides.front().playerId, duration}, Side{match.sides.back().playerId, duration}} {
        room.ForEachEvent([this](int code, const std::string& sender, const Json& content, std::int64_t at) {
            Side* side = Find(sender);
            if (!side || IsOver()) return;
            try {
                Apply(code, *side, content);
            } catch (const CallError&) {
                // Malformed, so it has changed nothing.
            }
            // A move's own record fixes the clocks at its end; any other end stops them as the server takes it.
            if (IsOver() && code != TAKE_TURN) endClocks = ClocksAt(at);
        });
    }

    /// Each side's time left where an event that is no move ended the game.
    const std::optional<std::array<std::int64_t, 2>>& EndClocks() const { return endClocks; }

    /// The moves that the player has made on the board.
    int MovesOf(const std::string& playerId) { return Find(playerId)->moves; }

    /// By mate or by resignation.
    bool HasLost(const std::string& playerId) const { return loser && loser->playerId == playerId; }

    bool ShowsLossOf(const std::string& playerId) {
        const Side& side = *Find(playerId);
        return HasLost(playerId) || (HasRunOut(side) && CanMate(Other(side)));
    }

    bool ShowsDraw() {
        const auto runsOutUnpunished = [&](const Side& side) { return HasRunOut(side) && !CanMate(Other(side)); };
        return isDrawn || (!loser && position.isDrawClaimable) || std::ranges::any_of(sides, runsOutUnpunished);
    }

private:
    struct Side {
        std::string playerId;
        std::int64_t timer = 0;
        std::int64_t earned = 0; ///< The increments of speed chess.
        bool hasIntroduced = false;
        int moves = 0;
    };

    Side* Find(const std::string& playerId) {
        const auto found = std::ranges::find(sides, playerId, &Side::playerId);
        return found == sides.end() ? nullptr : &*found;
    }
    Side& Other(const Side& side) { return &side == &sides.front() ? sides.back() : sides.front(); }

    bool IsOver() const { return loser || isDrawn; }
    bool CanMate(const Side& side) const { return &side == white ? position.whiteCanMate : position.blackCanMate; }
    /// A side's time left at an instant, its own clock running if it is to move.
    std::int64_t TimeLeft(const Side& side, std::int64_t at) const {
        return side.timer + side.earned - (&side == toMove ? at - lastMoveTime : 0);
    }
    std::array<std::int64_t, 2> ClocksAt(std::int64_t at) const {
        std::array<std::int64_t, 2> clocks{};
        for (std::size_t n = 0; n < sides.size(); ++n)
            clocks.at(n) = std::clamp<std::int64_t>(TimeLeft(sides.at(n), at), 0, duration);
        return clocks;
    }

    bool HasRunOut(const Side& side) const { return toMove && !IsOver() && TimeLeft(side, now) <= ClockToleranceMs; }

    void Apply(int code, Side& sender, const Json& content) {
        if (code == UPDATE_PLAYER_PROPERTIES) sender.hasIntroduced = true;
        if (code == SEND_GAME_START_TIME && white && !toMove && content.is_number_integer()) {
            lastMoveTime = std::clamp<std::int64_t>(content.get<std::int64_t>(), 0, now + ClockToleranceMs);
            toMove = white;
        }
        if (code == CLAIM_FIFTY_MOVE_DRAW || code == CLAIM_THREEFOLD_REPEAT_DRAW)
            isDrawn = &sender == toMove && position.isDrawClaimable;
        if (!content.is_string()) return;

        const Json record = ParseObject(content.get_ref<const std::string&>());
        const Fields fields(record);
        if (code == SEND_CHALLENGE_STARTED_INFO && sender.hasIntroduced && !white) {
            white = fields.Number("masterColor") == WhiteOnTheWire ? &sender : &Other(sender);
        } else if (code == RESIGN) {
            loser = Find(fields.Text("playerId"));
        } else if (code == OFFER_DRAW && fields.Text("senderId") == sender.playerId) {
            Bargain(sender, fields.Text("status"));
        } else if (code == TAKE_TURN && &sender == toMove && fields.Text("senderId") == sender.playerId) {
            Move(sender, fields);
        }
    }

    void Bargain(const Side& sender, const std::string& status) {
        if (status == "offered") {
            drawOfferedBy = &sender;
        } else if (drawOfferedBy == &Other(sender) && (status == "accepted" || status == "rejected")) {
            isDrawn = status == "accepted";
            drawOfferedBy = nullptr;
        }
    }

    void Move(Side& mover, const Fields& turn) {
        const std::int64_t statedTime = turn.Integer("lastMoveTimestamp", -LargestTime, LargestTime);
        const std::int64_t statedTimer = turn.Integer("senderTimer", -LargestTime, LargestTime);
        const bool claimsDraw = turn.Flag("claimFiftyMoveDraw") || turn.Flag("claimThreefoldRepeatDraw");
        if (!rules->Play(turn.Text("from"), turn.Text("to"), turn.Text("moveFlag"))) return;

        SwapClocks(mover, statedTime, statedTimer);
        mover.moves += 1;
        position = rules->Describe();
        if (position.isMate) loser = toMove;
        isDrawn = !loser && (position.isDrawn || (claimsDraw && position.isDrawClaimable));
    }

    void SwapClocks(Side& mover, std::int64_t statedTime, std::int64_t statedTimer) {
        const std::int64_t latest = std::max(now, lastMoveTime) + ClockToleranceMs;
        const std::int64_t time = std::clamp(statedTime, lastMoveTime - ClockToleranceMs, latest);
        const std::int64_t expected = mover.timer - (time - lastMoveTime);
        mover.timer = std::clamp(statedTimer, expected - ClockToleranceMs, expected);
        lastMoveTime = time;
        toMove = &Other(mover);
        if (increment > 0) toMove->earned += std::min(increment, duration - toMove->timer - toMove->earned);
    }

    const std::int64_t now;
    const std::int64_t duration;
    const std::unique_ptr<IChessRules> rules;
    const std::int64_t increment;
    std::array<Side, 2> sides;

    IChessRules::Position position;
    Side* white = nullptr;
    Side* toMove = nullptr; ///< Nobody until the start.
    std::int64_t lastMoveTime = 0;
    const Side* drawOfferedBy = nullptr;
    const Side* loser = nullptr;
    bool isDrawn = false;
    std::optional<std::array<std::int64_t, 2>> endClocks;
};

const Room* RoomOf(const World& world, const Match& match) {
    for (const Contestant& side : match.sides) {
        if (const Room* room = world.rooms.RoomOf(side.playerId); room && room->name == match.room) return room;
    }
    return nullptr;
}

constexpr std::size_t MostMoves = 2000;

/// The moves of a game against a bot, played through from the start.
struct BotGame {
    bool isLegal = false;
    std::vector<std::string> moves;
    IChessRules::Position position;
};

BotGame Play(IChessRules& rules, const Json& moves) {
    BotGame game;
    if (!moves.is_array() || moves.size() > MostMoves) return game;
    for (const Json& move : moves) {
        if (!move.is_string()) return game;
        const std::string& text = move.get_ref<const std::string&>();
        const auto flag = text.size() == 5 ? Wire::MoveFlags::PromotionTo(text[4]) : Wire::MoveFlags::Standard;
        if ((text.size() != 4 && text.size() != 5) || !flag) return game;
        if (game.position.isMate || game.position.isDrawn ||
            !rules.Play(text.substr(0, 2), text.substr(2, 2), std::string(flag->name)))
            return game;
        game.position = rules.Describe();
        game.moves.push_back(text);
    }
    game.isLegal = true;
    return game;
}

/// What a device adds to each of the bot's think times: the frame on which its turn begins and the one on which its
/// wait ends.
constexpr std::int64_t FrameAllowanceMs = 50;

/// Whether the bot's clock has run out at these moves, worked out move by move from the think times that the match's
/// seed gives, as the bot paces itself: after its moves so far, or during the one that it is still to make. A bot asked
/// for by name paces as its own table says.
bool BotClockHasRunOut(const World& world, const Match& match, std::int64_t botMoves, bool botToMove) {
    const int minutes = static_cast<int>(match.duration / MinuteMs);
    const std::int64_t increment = match.isSpeedChess ? world.config.game.Common.speedChessTimeIncrement * SecondMs : 0;
    const auto& bets = world.config.economy.BettingIncrements;
    const bool mayBeBotRequest = match.sides.front().betValue <= (bets.empty() ? 0 : bets.front());
    const std::int64_t moves = botMoves + (botToMove ? 1 : 0);
    const auto runsOut = [&](bool isBotRequest) {
        std::int64_t timer = match.duration;
        std::int64_t earned = 0;
        for (int move = 1; move <= moves; ++move) {
            // As each of its turns begins, the bot earns speed chess's increment, up to its whole time.
            earned += std::min(increment, match.duration - timer - earned);
            const auto range = Wire::Bots::ThinkRange(minutes, isBotRequest, timer, move);
            timer -= std::llround(Wire::Bots::ThinkSeconds(match.botSeed, move, range) * SecondMs);
        }
        return timer + earned <= ClockToleranceMs + moves * FrameAllowanceMs;
    };
    return runsOut(false) || (mayBeBotRequest && runsOut(true));
}

/// What keeps the position from bearing out the ending, or nothing.
std::optional<std::string> EndingObjection(const World& world, const Match& match, const BotGame& game,
                                           const std::string& reason, bool playerWins) {
    const Contestant& player = match.sides.front();
    const bool playerIsWhite = player.playerColor == "white";
    const bool botToMove = (game.moves.size() % 2 == 0) != playerIsWhite;
    const std::int64_t botMoves = static_cast<std::int64_t>(game.moves.size() + (playerIsWhite ? 0 : 1)) / 2;
    const std::int64_t elapsed = world.now - match.startedAt;
    const bool playerCanMate = playerIsWhite ? game.position.whiteCanMate : game.position.blackCanMate;
    const std::int64_t increment = match.isSpeedChess ? world.config.game.Common.speedChessTimeIncrement * SecondMs : 0;
    const std::int64_t botTime = match.duration + botMoves * increment;
    // The bot need not be to move: its last move may land between its flag's fall and the game's next clock tick,
    // and the game then ends on the bot's time with the player to move.
    const bool botRanOut = elapsed + ClockToleranceMs >= botTime;
    const int lead = playerIsWhite ? game.position.whiteMaterial - game.position.blackMaterial
                                   : game.position.blackMaterial - game.position.whiteMaterial;
    if (playerWins) {
        if (reason == Ending::Checkmate && !(game.position.isMate && botToMove)) return "the bot is not mated";
        if (reason == Ending::TimerExpired && !(botRanOut && playerCanMate)) return "the bot's time has not run out";
        if (reason == Ending::TimerExpired && !BotClockHasRunOut(world, match, botMoves, botToMove))
            return "the bot's clock has not run out at these moves";
        // The game's bot gives up only a hopeless game.
        if (reason == Ending::Resignation && lead < Wire::Bots::ResignDeficit)
            return "the bot is not lost enough to resign";
        if (reason != Ending::Checkmate && reason != Ending::TimerExpired && reason != Ending::Resignation)
            return "no such win";
        return std::nullopt;
    }
    if (reason == Ending::DrawOffered) {
        return Wire::Bots::AcceptsDraws ? std::nullopt : std::optional<std::string>("the bot accepts no draw");
    }
    if (reason == Ending::TimerExpired || reason == Ending::InsufficientMaterial) {
        const bool bears = game.position.isDrawn || !game.position.whiteCanMate || !game.position.blackCanMate;
        return bears ? std::nullopt : std::optional<std::string>("both sides can still mate");
    }
    const bool bears = game.position.isDrawn || game.position.isDrawClaimable;
    return bears ? std::nullopt : std::optional<std::string>("the position is no draw");
}

/// The side that the game's own computer plays, and the levels at which it may have played.
struct Computer {
    std::vector<float> levels;
    bool isWhite = false;
    bool isBot = true;
    bool isShortOfTime = false;
};

/// Why none of the computer's levels would have played its moves of the game, or nothing. The engine's work is a slow
/// check, which a shared server runs off its own thread.
std::optional<std::string> MoveObjection(World& world, const std::string& playerId, const Computer& computer,
                                         const BotGame& game) {
    if (!world.checks.CanCheck()) return std::nullopt;
    std::string question = fmt::format("{} {} {}", computer.isBot ? "bot" : "computer", computer.isWhite ? 'w' : 'b',
                                       computer.isShortOfTime ? "short" : "timely");
    for (const float level : computer.levels)
        question += fmt::format(" {}", level);
    question += ":";
    for (const std::string& move : game.moves)
        question += ' ' + move;

    const auto check = [computer, moves = game.moves](IComputerPlayer& player) -> std::optional<std::string> {
        std::optional<std::string> first;
        for (const float level : computer.levels) {
            const auto weighed =
                WeighGame(player, moves, computer.isWhite, level, computer.isBot, computer.isShortOfTime);
            auto objection = LevelObjection(weighed, computer.isBot ? "bot" : "computer");
            if (!objection) return std::nullopt;
            if (!first) first = std::move(objection);
        }
        return first;
    };
    return world.checks.Ask(playerId, question, check);
}

/// The computer's moves are the client's word, so they must at least have taken it its thinking time.
bool IsPaced(const World& world, std::int64_t startedAt, const BotGame& game, bool computerIsWhite, double seconds) {
    const auto computerMoves = static_cast<std::int64_t>(game.moves.size() + (computerIsWhite ? 1 : 0)) / 2;
    return world.now - startedAt >= computerMoves * static_cast<std::int64_t>(seconds * SecondMs);
}

/// What keeps the position from bearing out the end of a game against the computer, or nothing. Its computer
/// neither resigns nor offers or accepts draws, and its games have no clocks.
std::optional<std::string> ComputerEndingObjection(const BotGame& game, const std::string& reason, bool playerIsWhite,
                                                   bool playerWins) {
    const bool playerToMove = (game.moves.size() % 2 == 0) == playerIsWhite;
    if (reason == Ending::Checkmate) {
        if (!game.position.isMate) return "nobody is mated";
        return playerWins == !playerToMove ? std::nullopt : std::optional<std::string>("the other side is mated");
    }
    if (playerWins) return "only a mate wins against the computer";
    if (reason == Ending::Resignation) {
        const bool isOver = game.position.isMate || game.position.isDrawn;
        return isOver ? std::optional<std::string>("the game was over before") : std::nullopt;
    }
    const bool isDrawReason = Ending::IsDecisive(reason) == false && reason != Ending::DrawOffered;
    if (!isDrawReason) return "the computer's games do not end that way";
    const bool bears = game.position.isDrawn || game.position.isDrawClaimable;
    return bears ? std::nullopt : std::optional<std::string>("the position is no draw");
}

/// The player's moves and the bot's alternate from white's.
std::array<int, 2> BotGameMoves(const Match& match, std::size_t plies) {
    const int white = static_cast<int>((plies + 1) / 2);
    const int black = static_cast<int>(plies / 2);
    const bool playerIsWhite = match.sides.front().playerColor == "white";
    return playerIsWhite ? std::array{white, black} : std::array{black, white};
}

std::array<int, 2> MovesIn(const Match& match, Replay& replay) {
    std::array<int, 2> made{};
    for (std::size_t side = 0; side < made.size(); ++side)
        made.at(side) = replay.MovesOf(match.sides.at(side).playerId);
    return made;
}

/// Without the rules of chess, every turn that a side takes in its own name counts.
std::array<int, 2> TurnsTaken(const Match& match, const Room& room) {
    std::array<int, 2> made{};
    room.ForEachEvent([&](int code, const std::string& sender, const Json& content, std::int64_t) {
        if (code != TAKE_TURN || !content.is_string()) return;
        const Json turn = Json::parse(content.get_ref<const std::string&>(), nullptr, false);
        for (std::size_t side = 0; side < made.size(); ++side) {
            const std::string& id = match.sides.at(side).playerId;
            if (sender == id && turn.is_object() && turn.value("senderId", "") == id) made.at(side) += 1;
        }
    });
    return made;
}

} // namespace

Judgement JudgeEndAgainstBot(World& world, const Match& match, const std::string& reason, const std::string& winnerId,
                             const Json& moves) {
    const Contestant& player = match.sides.front();
    const Contestant& bot = match.sides.back();
    if (!world.newChessRules)
        return {.isBorneOut = true, .movesMade = BotGameMoves(match, moves.is_array() ? moves.size() : 0)};

    // A game that is no game of chess has no moves.
    const BotGame game = Play(*world.newChessRules(), moves);
    const std::array made = BotGameMoves(match, game.isLegal ? game.moves.size() : 0);
    if (winnerId == bot.playerId) return {.isBorneOut = true, .movesMade = made};

    const bool botIsWhite = player.playerColor != "white";
    // A bot asked for by name, as the quick start does, plays at the lowest level, and only for the smallest bet.
    Computer computer{.levels = {Wire::Bots::DifficultyFor(player.eloScore)}, .isWhite = botIsWhite};
    const auto& bets = world.config.economy.BettingIncrements;
    if (player.betValue <= (bets.empty() ? 0 : bets.front())) computer.levels.push_back(0);
    // Its clock may be nearly out only near the end of the game's time.
    computer.isShortOfTime = world.now - match.startedAt + Wire::Bots::PanicMs >= match.duration;

    std::optional<std::string> objection;
    if (!game.isLegal) {
        objection = "the moves are no game of chess";
    } else if (!IsPaced(world, match.startedAt, game, botIsWhite, Wire::Bots::ShortestThinkSeconds())) {
        objection = "the bot cannot have thought so fast";
    } else if (!(objection = EndingObjection(world, match, game, reason, !winnerId.empty()))) {
        objection = MoveObjection(world, player.playerId, computer, game);
    }
    if (objection) Log::Info("Match {} against a bot is not rated or paid: {}", match.id, *objection);
    return {.isBorneOut = !objection, .movesMade = made};
}

bool IsBorneOutAgainstComputer(World& world, const std::string& playerId, const ComputerGame& opened,
                               const std::string& reason, bool playerWins, const Json& moves) {
    if (!world.newChessRules) return true;

    const BotGame game = Play(*world.newChessRules(), moves);
    const bool playerIsWhite = opened.playerColor == "white";
    const Computer computer{.levels = {static_cast<float>(opened.level) / Wire::Bots::ComputerLevels},
                            .isWhite = !playerIsWhite,
                            .isBot = false};
    std::optional<std::string> objection;
    if (!game.isLegal) {
        objection = "the moves are no game of chess";
    } else if (!IsPaced(world, opened.startedAt, game, computer.isWhite, Wire::Bots::M_CPU)) {
        objection = "the computer cannot have thought so fast";
    } else if (!(objection = ComputerEndingObjection(game, reason, playerIsWhite, playerWins))) {
        objection = MoveObjection(world, playerId, computer, game);
    }
    if (objection) Log::Info("Computer game {} is not paid: {}", opened.id, *objection);
    return !objection;
}

void LimitRefusedEnds(const World& world, const std::string& playerId) {
    if (!world.throttles.refusedEnds.Allows(playerId, world.now))
        throw CallError(429, Wire::ErrorCode::NotAllowed, "Too many of your games' ends were refused. Try again later");
}

void RefuseEnd(World& world, const std::string& playerId, const std::string& why) {
    world.throttles.refusedEnds.Take(playerId, world.now);
    throw Refusal(why);
}

Judgement JudgeEnd(World& world, Match& match, const std::string& reporterId, const std::string& winnerId) {
    const std::string& opponentId = match.Opponent(*match.Side(reporterId)).playerId;
    const bool isOwnLoss = winnerId == opponentId;
    const Room* room = RoomOf(world, match);
    if (!room) return {.isBorneOut = !world.newChessRules || match.room.empty() || isOwnLoss};
    if (!world.newChessRules) return {.isBorneOut = true, .movesMade = TurnsTaken(match, *room)};

    // The moves do not depend on the clocks, so an own loss, which needs no time control, replays on the match's.
    const auto duration = isOwnLoss ? match.duration : DurationOf(*room);
    if (!duration) return {};
    Replay replay(world, match, *room, *duration);
    const std::array made = MovesIn(match, replay);
    const bool isBorneOut = isOwnLoss || (!room->HasSeat(opponentId) && !replay.HasLost(reporterId)) ||
                            (winnerId.empty() ? replay.ShowsDraw() : replay.ShowsLossOf(opponentId));
    return {.isBorneOut = isBorneOut, .movesMade = made, .clocks = replay.EndClocks()};
}

std::array<int, 2> MovesMade(World& world, const Match& match, const Room& room) {
    if (!world.newChessRules) return TurnsTaken(match, room);
    Replay replay(world, match, room, match.duration);
    return MovesIn(match, replay);
}

} // namespace Quorvex::Server
