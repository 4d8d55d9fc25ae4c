#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// The server's SQLite database. Statements are literals and values are bound, so no client text becomes SQL.
class Database {
public:
    /// Opens or creates the file and brings its schema up to date. With an empty path it lives in memory.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The first column of every row.
    template <class... Values>
    std::vector<std::string> Texts(const char* sql, const Values&... values) {
        std::vector<std::string> texts;
        for (auto rows = Query(sql, values...); rows.executeStep();) {
            texts.push_back(rows.getColumn(0).getString());
        }
        return texts;
    }

    /// The first column of the first row, if there is one.
    template <class... Values>
    std::optional<std::string> Text(const char* sql, const Values&... values) {
        auto rows = Query(sql, values...);
        return rows.executeStep() ? std::optional(rows.getColumn(0).getString()) : std::nullopt;
    }

    /// The first column of a query that always gives one row.
    template <class... Values>
    int Count(const char* sql, const Values&... values) {
        auto rows = Query(sql, values...);
        rows.executeStep();
        return rows.getColumn(0).getInt();
    }

    SQLite::Database connection;
};

} // namespace Quorvex::Server
