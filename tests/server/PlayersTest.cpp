#include "server/storage/Players.h"

#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>

namespace Quorvex::Server {
namespace {

// The players kept between operations are checked against the database: each operation starts from what is stored.
TEST(PlayersTest, AnOperationStartsFromWhatIsStored) {
    Database database({});
    Players players(database);
    const auto operation = [&](const std::function<void()>& work, bool committed) {
        players.Forget();
        SQLite::Transaction transaction(database.connection);
        work();
        if (committed) transaction.commit();
    };
    operation([&] { players.Add("ann").coins = 5, players.Save(); }, true);
    operation([&] { EXPECT_EQ(players.Get("ann").coins, 5); }, true);

    // Changed and rolled back, saved or not.
    operation([&] { players.Get("ann").coins = 99; }, false);
    operation([&] { EXPECT_EQ(players.Get("ann").coins, 5); }, true);
    operation([&] { players.Get("ann").coins = 42, players.Save(); }, false);
    operation([&] { EXPECT_EQ(players.Get("ann").coins, 5); }, true);

    // Written by another hand, as a ban beside the server is.
    operation([&] { database.Run("UPDATE players SET document = json_set(document, '$.coins', 7)"); }, true);
    operation([&] { EXPECT_EQ(players.Get("ann").coins, 7); }, true);
    operation([&] { database.Run("DELETE FROM players"); }, true);
    operation([&] { EXPECT_EQ(players.Find("ann"), nullptr); }, true);
}

} // namespace
} // namespace Quorvex::Server
