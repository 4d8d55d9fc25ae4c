// How often the referee refuses an honest game against the bot or the computer, and how far its tolerance would have
// to be raised so that it refused none. The games are played through the game's own `ChessAiService`, on the engine's
// clock as on a device unless QUORVEX_ENGINE_NODES is set, against a simple opponent that plays random legal moves
// and leaves the engine to the computer, as a player does. The check runs in another process, since a process has
// one engine. See docs/performance.md.
//
//   tolerance-benchmark play computer LEVEL GAMES SEED > games.jsonl    (LEVEL 1 to 10)
//   tolerance-benchmark play bot RATING GAMES SEED >> games.jsonl
//   tolerance-benchmark cheat computer|bot LEVEL|RATING GAMES SEED >> games.jsonl  (the computer's moves are random
//                                                                        legal ones, the player's the engine's)
//   tolerance-benchmark strong computer LEVEL GAMES SEED >> games.jsonl (the computer's moves are the strongest
//                                                                        level's, checked as LEVEL's)
//   tolerance-benchmark check < games.jsonl

#include "app/shared-server/ComputerPlayer.h"
#include "benchmarks/SelfPlay.h"
#include "chess/ChessBindings.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/chess/IChessService.h"
#include "core/Clock.h"
#include "core/Injector.h"
#include "core/Json.h"
#include "core/Random.h"
#include "server/game/LevelCheck.h"
#include "wire/Bots.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Quorvex {
namespace {

constexpr int LongestGame = 200;
/// The engine's, where a cheat makes the player the stronger side.
constexpr float OpponentStrength = 0.5f;
/// Tried, in turn, for a move that the server's tolerance refuses.
constexpr int WiderTolerances[] = {1000, 1200, 1500, 2000, 4000};

struct Game {
    /// "computer", "bot", "cheat" or "bot-cheat" (random moves), or "strong" (the computer's moves at the strongest
    /// level, for a weaker one).
    std::string kind;
    float strength = 0;
    bool computerIsWhite = true;
    std::vector<std::string> moves;
    std::string end;
};

void to_json(Json& json, const Game& game) {
    json = {{"kind", game.kind},
            {"strength", game.strength},
            {"computerIsWhite", game.computerIsWhite},
            {"moves", game.moves},
            {"end", game.end}};
}

bool IsBot(const std::string& kind) {
    return kind == "bot" || kind == "bot-cheat";
}

class Player : Owner {
public:
    Player() { BindChess(injector); }

    Game Play(const std::string& kind, float strength, bool computerIsWhite) {
        auto& chess = injector.Get<IChessService>();
        auto& ai = injector.Get<IChessAiService>();
        Game game{.kind = kind, .strength = strength, .computerIsWhite = computerIsWhite};
        const bool isBot = IsBot(kind);
        const bool isRandom = kind == "cheat" || kind == "bot-cheat";
        AiMoveInputVO vo{.opponentTimer = std::numeric_limits<std::int64_t>::max(),
                         .aiMoveDelay = isBot ? AiMoveDelay::ONLINE_BOT : AiMoveDelay::CPU,
                         .mayClaimFiftyMoveDraw = isBot,
                         .isBot = isBot};
        chess.NewGame(vo.squares);
        ai.AiMoveRequestInit();
        ai.NewGame();
        int computerMoves = 0;
        GameEndReason end = GameEndReason::NONE;
        while (end == GameEndReason::NONE && std::ssize(game.moves) < LongestGame) {
            vo.aiColor = chess.GetNextMoveColor();
            vo.playerColor = Opposite(vo.aiColor);
            const bool computerMoves_ = (vo.aiColor == ChessColor::WHITE) == computerIsWhite;
            vo.aiMoveNumber = computerMoves_ ? ++computerMoves : game.moves.size() / 2 + 1;
            vo.cpuStrengthPct = !computerMoves_ ? OpponentStrength : kind == "strong" ? 1.0f : strength;
            vo.fen = chess.GetFen();
            vo.history = chess.GetHistory();
            ChessMove move;
            if (computerMoves_ == isRandom) {
                const std::vector<ChessMove> legal = chess.GetLegalMoves();
                move = legal[static_cast<std::size_t>(Random::Range(0, static_cast<int>(legal.size())))];
            } else {
                move = AwaitAiMove(*this, ai, vo, std::chrono::milliseconds(1));
            }
            move.piece = vo.squares[move.from].piece;
            if (!move.promo && move.piece && move.piece->Kind() == 'p' && move.to.rank % 7 == 0) move.promo = "q";
            end = chess.MakeMove(move.from, move.to, move.promo, !computerMoves_, vo.squares).gameEndReason;
            // The last move is the opponent's of whichever side the engine plays next: the computer's, or the
            // player's where a cheat leaves the engine to the player.
            vo.lastPlayerMove = move;
            game.moves.push_back(move.Name());
        }
        game.end = ToString(end);
        return game;
    }

private:
    Injector injector;
};

/// The least tolerance that would let each of the computer's moves stand: 0 for a move that the level's choice
/// reaches, -1 for one that no tolerance tried lets through.
Server::IComputerPlayer& Referee() {
    static const auto server = NewComputerPlayer();
    return *server;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<int> Check(const Game& game) {
    Server::IComputerPlayer* server = &Referee();
    static std::map<int, std::unique_ptr<Server::IComputerPlayer>> wider;
    const bool isBot = IsBot(game.kind);
    std::vector<int> needed;
    for (std::size_t ply = game.computerIsWhite ? 0 : 1; ply < game.moves.size(); ply += 2) {
        const std::vector<std::string> before(game.moves.begin(), game.moves.begin() + static_cast<long>(ply));
        const auto stands = [&](Server::IComputerPlayer& referee) {
            return referee.CouldChoose(before, game.moves[ply], game.strength, isBot, false);
        };
        int least = -1;
        if (stands(*server)) {
            least = REFEREE_SCORE_TOLERANCE;
        } else {
            for (const int tolerance : WiderTolerances) {
                auto& referee = wider[tolerance];
                if (!referee) referee = NewComputerPlayer(REFEREE_NODES_PER_SEARCH, tolerance);
                if (stands(*referee)) {
                    least = tolerance;
                    break;
                }
            }
        }
        needed.push_back(least);
    }
    return needed;
}

int Main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "check") {
        for (std::string line; std::getline(std::cin, line);) {
            const Json json = Json::parse(line);
            Game game{.kind = json.at("kind"),
                      .strength = json.at("strength"),
                      .computerIsWhite = json.at("computerIsWhite"),
                      .moves = json.at("moves"),
                      .end = json.at("end")};
            const auto started = std::chrono::steady_clock::now();
            const std::vector<int> needed = Check(game);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const int refused = static_cast<int>(
                std::ranges::count_if(needed, [](int tolerance) { return tolerance != REFEREE_SCORE_TOLERANCE; }));
            const int worst = std::ranges::count(needed, -1) > 0 ? -1 : std::ranges::max(needed);
            Json refusals = Json::array();
            for (std::size_t index = 0; index < needed.size(); ++index) {
                const std::size_t ply = 2 * index + (game.computerIsWhite ? 0 : 1);
                if (needed[index] != REFEREE_SCORE_TOLERANCE)
                    refusals.push_back({ply + 1, game.moves[ply], needed[index]});
            }
            const double weighStarted = Seconds();
            // Every move, past a refused one too, so that the losses of a whole game are seen.
            std::vector<Server::WeighedMove> weighed;
            Json losses = Json::array();
            for (std::size_t ply = game.computerIsWhite ? 0 : 1; ply < game.moves.size(); ply += 2) {
                const std::vector<std::string> before(game.moves.begin(), game.moves.begin() + static_cast<long>(ply));
                weighed.push_back({ply, game.moves[ply],
                                   Referee().Weigh(before, game.moves[ply], game.strength, IsBot(game.kind), false)});
                const auto& loss = weighed.back().weighed.loss;
                losses.push_back(loss ? Json(*loss) : Json(nullptr));
            }
            const auto objection = Server::LevelObjection(weighed, IsBot(game.kind) ? "bot" : "computer");
            std::cout << Json{{"kind", game.kind},
                              {"strength", game.strength},
                              {"plies", game.moves.size()},
                              {"end", game.end},
                              {"refusedMoves", refused},
                              {"leastTolerance", worst},
                              {"checkSeconds", seconds},
                              {"refused", refusals},
                              {"losses", losses},
                              {"objection", objection ? Json(*objection) : Json(nullptr)},
                              {"weighSeconds", Seconds() - weighStarted}}
                             .dump()
                      << std::endl;
        }
        return 0;
    }
    if (args.size() != 5 || (args[0] != "play" && args[0] != "cheat" && args[0] != "strong")) {
        std::cerr
            << "usage: tolerance-benchmark play|cheat computer|bot LEVEL|RATING GAMES SEED, strong computer LEVEL "
               "GAMES SEED, or check\n";
        return 2;
    }
    const bool isBot = args[1] == "bot";
    const int level = std::stoi(args[2]);
    const float strength = isBot ? Quorvex::Wire::Bots::DifficultyFor(level)
                                 : static_cast<float>(level) / Quorvex::Wire::Bots::ComputerLevels;
    Clock::UseVirtualTime(0);
    Random::Seed(std::stoull(args[4]));
    Player player;
    for (int index = 0; index < std::stoi(args[3]); ++index) {
        const std::string kind = args[0] == "play"     ? args[1]
                                 : args[0] == "strong" ? "strong"
                                 : isBot               ? "bot-cheat"
                                                       : "cheat";
        const Game game = player.Play(kind, strength, index % 2 == 0);
        std::cout << Json(game).dump() << std::endl;
    }
    return 0;
}

} // namespace
} // namespace Quorvex

int main(int argc, char** argv) {
    return Quorvex::Main(argc, argv);
}
