#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// The server's SQLite database. Statements are literals and values are bound, so no client text becomes SQL.
class Database {
    struct Prepared {
        std::unique_ptr<SQLite::Statement> statement;
        bool inUse = false;
    };

public:
    /// A statement with its values bound. A statement of the database's own is prepared the first time that its text
    /// is asked for and kept; it is reset and its values cleared as this goes, ready for the next query of that text.
    /// A query whose text is still in use, from a query within a query, gets a statement of its own.
    class Rows {
    public:
        Rows(Rows&& other) noexcept
            : own(std::move(other.own)), kept(std::exchange(other.kept, nullptr)),
              statement(own ? &*own : std::exchange(other.statement, nullptr)) {}
        Rows& operator=(Rows&&) = delete;
        ~Rows();

        bool executeStep() { return statement->executeStep(); }
        int exec() { return statement->exec(); }
        SQLite::Column getColumn(int index) const { return statement->getColumn(index); }
        SQLite::Column getColumn(const char* name) const { return statement->getColumn(name); }
        template <class Value>
        void bind(int index, const Value& value) {
            statement->bind(index, value);
        }
        void bind(int index, const void* bytes, int size) { statement->bind(index, bytes, size); }

    private:
        friend class Database;
        explicit Rows(Prepared& kept) : kept(&kept), statement(kept.statement.get()) { kept.inUse = true; }
        Rows(const SQLite::Database& connection, const char* sql)
            : own(std::in_place, connection, sql), statement(&*own) {}

        std::optional<SQLite::Statement> own;
        Prepared* kept = nullptr;
        SQLite::Statement* statement;
    };

    /// Opens or creates the file and brings its schema up to date. With an empty path it lives in memory.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Rows Query(const char* sql, const Values&... values) {
        Rows rows = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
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

    /// Begins a transaction, which `Commit` or `RollBack` ends.
    void Begin() { Run("BEGIN"); }
    void Commit() { Run("COMMIT"); }
    /// Never throws: a transaction that has failed may already have been rolled back.
    void RollBack() noexcept;

    SQLite::Database connection;

private:
    Rows Prepare(const char* sql);

    /// After the connection, so that the statements are finalized before it closes.
    std::map<std::string, Prepared, std::less<>> prepared;
};

} // namespace Quorvex::Server
