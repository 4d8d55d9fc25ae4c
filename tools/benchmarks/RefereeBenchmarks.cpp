// What it costs the server to check the moves of one game against a bot, at a weak and at a strong level.
#include "app/shared-server/ComputerPlayer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Quorvex;

constexpr int BotMoves = 40;

/// A game in which each side plays the bot's last choice, so that every move is one that the referee allows.
std::vector<std::string> GameOf(Server::IComputerPlayer& computer, float strength) {
    std::vector<std::string> moves;
    while (moves.size() < 2 * BotMoves) {
        const std::vector<std::string> choices = computer.Choices(moves, strength, true, false);
        if (choices.empty()) break;
        moves.push_back(choices.back());
    }
    return moves;
}

void CheckBotGame(benchmark::State& state) {
    const float strength = static_cast<float>(state.range(0)) / 100;
    const auto computer = NewComputerPlayer();
    const std::vector<std::string> game = GameOf(*computer, strength);
    for (auto _ : state) {
        for (std::size_t ply = 1; ply < game.size(); ply += 2) {
            const std::vector<std::string> before(game.begin(), game.begin() + static_cast<long>(ply));
            benchmark::DoNotOptimize(computer->Choices(before, strength, true, false));
        }
    }
    state.counters["bot moves"] = static_cast<double>(game.size() / 2);
}

// 0.5 is a player rated 800, who meets a bot that does not search; 0.8 one rated about 2000.
BENCHMARK(CheckBotGame)->Arg(50)->Arg(80)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
