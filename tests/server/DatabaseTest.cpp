#include "server/storage/Database.h"

#include "core/Random.h"

#include <gtest/gtest.h>

namespace Quorvex::Server {
namespace {

namespace fs = std::filesystem;

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { database.Run("CREATE TABLE numbers (n INTEGER UNIQUE)"); }
    ~DatabaseTest() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("quorvex-database-" + Random::UniqueId());
    const bool made = fs::create_directories(folder);
    Database database{folder / "server.db"};
};

// The statements that a query takes up again leave no rows half read and no values of the last query behind, and a
// query of the same text within a query has a statement of its own.
TEST_F(DatabaseTest, AStatementTakenUpAgainStartsAfresh) {
    for (int n : {1, 2, 3})
        database.Run("INSERT INTO numbers VALUES (?)", n);

    constexpr const char* Above = "SELECT n FROM numbers WHERE n > ? ORDER BY n";
    std::vector<std::string> outer;
    std::vector<std::vector<std::string>> inner;
    for (auto rows = database.Query(Above, 0); rows.executeStep();) {
        outer.push_back(rows.getColumn(0).getString());
        inner.push_back(database.Texts(Above, rows.getColumn(0).getInt()));
    }
    EXPECT_EQ(outer, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(inner, (std::vector<std::vector<std::string>>{{"2", "3"}, {"3"}, {}}));

    // Read only to its first row, then again.
    EXPECT_EQ(database.Text(Above, 1), "2");
    EXPECT_EQ(database.Text(Above, 1), "2");
    EXPECT_EQ(database.Texts(Above, 1), (std::vector<std::string>{"2", "3"}));

    // A step that failed.
    EXPECT_THROW(database.Run("INSERT INTO numbers VALUES (?)", 3), SQLite::Exception);
    EXPECT_EQ(database.Run("INSERT INTO numbers VALUES (?)", 4), 1);
    EXPECT_EQ(database.Count("SELECT count(*) FROM numbers"), 4);
}

// A statement kept between queries holds no read of its own, so that what another process has written since (a ban
// beside the server) is seen by the next query, and transactions begin and end around it.
TEST_F(DatabaseTest, AKeptStatementLetsTheNextQuerySeeOtherWriters) {
    database.Run("INSERT INTO numbers VALUES (1), (2)");
    constexpr const char* All = "SELECT n FROM numbers ORDER BY n";
    EXPECT_EQ(database.Text(All), "1");

    SQLite::Database other((folder / "server.db").string(), SQLite::OPEN_READWRITE);
    other.exec("DELETE FROM numbers WHERE n = 1");
    EXPECT_EQ(database.Text(All), "2");

    database.Begin();
    database.Run("INSERT INTO numbers VALUES (5)");
    database.RollBack();
    database.Begin();
    EXPECT_EQ(database.Text(All), "2");
    database.Run("INSERT INTO numbers VALUES (6)");
    database.Commit();
    EXPECT_EQ(other.execAndGet("SELECT group_concat(n) FROM numbers").getString(), "2,6");
    database.RollBack(); // none is running: nothing happens
}

} // namespace
} // namespace Quorvex::Server
