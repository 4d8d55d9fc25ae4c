// The calls of one player on a server that has many: each must stay quick however many players there are.
#include "core/Clock.h"
#include "core/Json.h"
#include "server/GameServer.h"
#include "server/World.h"
#include "wire/Text.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Quorvex;

constexpr int Players = 100'000;

/// An in-memory server with `Players` others, all of them signed in today and each with a match today.
class Crowd {
public:
    // Signs one account in, then copies its document to every other player, so that they need no
    // sign-in of their own. The first call goes out while `ticket` is still empty; later ones
    // carry the session it returned.
    Crowd() {
        const Json signIn = Call("/account/LoginWithDevice", {{"deviceId", "the benchmark"}, {"createAccount", true}});
        ticket = signIn.at("data").at("sessionTicket");
        const std::string id = signIn.at("data").at("playerId");
        auto& database = server.world->database;
        // Both inserts go by column position, so they depend on the order of the tables' columns.
        // Row 4242 becomes 'Player 4242' with the tag 'T0004242', which the searches below look
        // for.
        database.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                     "INSERT INTO players SELECT printf('P%015d', i), 'Player ' || i, printf('T%07d', i), i, ?2, "
                     "document FROM n, (SELECT document FROM players WHERE id = ?3)",
                     Players, Clock::UtcMilliseconds(), id);
        database.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                     "INSERT INTO matches SELECT printf('M%015d', i), '', 1, ?2, '{}' FROM n",
                     Players, Clock::UtcMilliseconds());
    }

    Json Call(const std::string& target, const Json& body) {
        const Wire::HttpResponse response = server.Handle(
            {.method = "POST", .target = target, .headers = {{"x-session-ticket", ticket}}, .body = body.dump()});
        if (response.status != 200) throw std::runtime_error(response.body);
        return Json::parse(response.body);
    }

    Server::GameServer server;
    std::string ticket;
};

Crowd& TheCrowd() {
    // Built at the first call, ahead of the timed loop, and shared from then on, so the inserts
    // never count in the figures.
    static Crowd crowd;
    return crowd;
}

void GetMetaData(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    for (auto _ : state)
        benchmark::DoNotOptimize(crowd.Call("/function/GetMetaData", {{"data", {{"parameters", "{}"}}}}));
}

void SearchFriends(benchmark::State& state, const char* text) {
    Crowd& crowd = TheCrowd();
    for (auto _ : state) {
        const Json found = crowd.Call("/function/FriendsOp", {{"data", {{"op", "search"}, {"friendId", text}}}});
        // A search that finds nothing may be quick for that reason alone, so it counts as an
        // error.
        if (found.at("data").at("searchList").empty()) state.SkipWithError("nothing found");
    }
}

/// The word filter over a chat message of the most letters, which each room message meets on its socket's thread.
void FilterChat(benchmark::State& state, const char* word) {
    static const Server::GameServer server;
    const auto& rules = server.world->config.rules;
    std::string text;
    // A word is added only while the text stays under the limit with it. A word that counts no
    // letters would keep this loop going for ever.
    while (Wire::Text::CountLetters(text + word) < Wire::Text::MaxChatLetters)
        text += word;
    for (auto _ : state)
        benchmark::DoNotOptimize(Wire::Text::CountWords(text, rules.profanity));
}

BENCHMARK(GetMetaData)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FilterChat, latin, "good game ")->Unit(benchmark::kMicrosecond);
// Apart from the spaces, these characters take two or three bytes each in UTF-8, unlike the ASCII
// text above.
BENCHMARK_CAPTURE(FilterChat, small_capitals, "\u0262\u1D0F\u1D0F\u1D05 \u0262\u1D00\u1D0D\u1D07 ")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SearchFriends, name, "player 4242")->Unit(benchmark::kMillisecond);
// Stands in the name of each inserted player, but not at its start.
BENCHMARK_CAPTURE(SearchFriends, common, "layer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFriends, tag, "T0004242")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFriends, short, "pl")->Unit(benchmark::kMillisecond);

} // namespace
