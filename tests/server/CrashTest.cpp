#include "core/Random.h"
#include "server/ServerFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Quorvex::Server {
namespace {

constexpr int Rounds = 12;
constexpr int StartingGems = 1'000'000;

int Buy(User& user, int number) {
    const std::string order = R"({"itemId": "CoinPack1", "price": 10, "currency": "GM"})";
    return user.Request("POST", "/account/PurchaseItem", order, std::to_string(number)).status;
}

/// Buys pack after pack, and writes one byte for each purchase that the server has acknowledged.
[[noreturn]] void BuyUntilKilled(int firstNumber, int acknowledgements) {
    TestServer server;
    User user(server, "a phone");
    for (int number = firstNumber; Buy(user, number) == 200 && write(acknowledgements, "+", 1) == 1;)
        ++number;
    _exit(1);
}

/// Returns the number of purchases acknowledged.
int RunAndKill(int firstNumber) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No process");
    if (child == 0) BuyUntilKilled(firstNumber, ends[1]);
    close(ends[1]);

    char byte = 0;
    int acknowledged = static_cast<int>(read(ends[0], &byte, 1));
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 40'000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &byte, 1) == 1)
        ++acknowledged;
    close(ends[0]);
    return acknowledged;
}

TEST(CrashTest, AKilledServerKeepsEveryAcknowledgedChangeAndNoHalfOne) {
    {
        TestServer server;
        server.Edit(server.AccountOf("a phone"), [](Player& player) { player.coins = 0, player.gems = StartingGems; });
    }
    int bought = 0;
    for (int round = 0; round < Rounds; ++round) {
        const int acknowledged = RunAndKill(bought);
        ASSERT_GT(acknowledged, 0);
        bought += acknowledged;

        // The purchase that was under way is there whole, with its request id, or not at all: a retry makes it one.
        TestServer server;
        User user(server, "a phone");
        ASSERT_GE(user.State().coins, bought * 1000);
        ASSERT_EQ(Buy(user, bought++), 200);
        ASSERT_EQ(user.State().coins, bought * 1000);
        ASSERT_EQ(user.State().gems, StartingGems - bought * 10);
    }
}

} // namespace
} // namespace Quorvex::Server
