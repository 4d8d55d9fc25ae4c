/*
 * Opens the SQLite connection, brings the schema up to date and lends out prepared statements.
 * `Query` binds its values to the `Rows` that `Prepare` returns; the `Rows` marks a kept statement
 * as in use, and its destructor resets it and hands it back. The schema's version is stored in the
 * file as `user_version` and moves together with each migration.
 */
#include "server/storage/Database.h"

#include "core/Log.h"

#include <SQLiteCpp/Transaction.h>

#include <iterator>

namespace Quorvex::Server {
namespace {

// How long SQLite waits for a lock held by another connection before a statement fails as busy.
constexpr int BusyTimeoutMs = 2000;

// Step n takes the schema from version n to n + 1. A step that has been released is never edited.
constexpr const char* Migrations[] = {R"(
CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

-- The columns before "document" repeat what it holds, for searching and ranking.
CREATE TABLE players (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, tag TEXT NOT NULL, earnings INTEGER NOT NULL,
    last_login INTEGER NOT NULL, document TEXT NOT NULL);
CREATE INDEX players_by_earnings ON players (earnings DESC, id);
CREATE INDEX players_by_login ON players (last_login);

CREATE TABLE logins (
    provider TEXT, subject TEXT, player_id TEXT NOT NULL, PRIMARY KEY (provider, subject)) WITHOUT ROWID;

CREATE TABLE identities (
    provider TEXT, username TEXT, id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, password_hash TEXT NOT NULL,
    failures INTEGER NOT NULL DEFAULT 0, failed_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (provider, username));

CREATE TABLE tokens (hash TEXT NOT NULL UNIQUE, kind INTEGER NOT NULL, subject TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE INDEX tokens_by_subject ON tokens (subject, kind);

CREATE TABLE replies (
    player_id TEXT, request_id TEXT, body TEXT NOT NULL, created_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, request_id));
CREATE INDEX replies_by_age ON replies (created_at);

CREATE TABLE friends (
    player_id TEXT, friend_id TEXT, type TEXT NOT NULL, blocked INTEGER NOT NULL DEFAULT 0,
    flag_mask INTEGER NOT NULL DEFAULT 0, last_match INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0,
    lost INTEGER NOT NULL DEFAULT 0, drawn INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player_id, friend_id));
CREATE INDEX friends_by_friend ON friends (friend_id);

CREATE TABLE matches (
    id TEXT PRIMARY KEY, room TEXT NOT NULL, ended INTEGER NOT NULL, started_at INTEGER NOT NULL,
    document TEXT NOT NULL);
CREATE INDEX open_matches ON matches (room) WHERE NOT ended;
CREATE INDEX matches_by_age ON matches (started_at);

CREATE TABLE entries (
    short_code TEXT, start_time INTEGER, player_id TEXT, group_number INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0, matches INTEGER NOT NULL DEFAULT 0, paid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (short_code, start_time, player_id));
CREATE INDEX entries_by_player ON entries (player_id, paid);

CREATE TABLE pictures (player_id TEXT PRIMARY KEY, id TEXT NOT NULL UNIQUE, bytes BLOB NOT NULL);
)",
                                      R"(
-- The search for friends: any three letters of a name, the start of a name, or a tag.
CREATE VIRTUAL TABLE player_names USING fts5(name, content = 'players', content_rowid = 'rowid', tokenize = 'trigram');
CREATE TRIGGER players_named AFTER INSERT ON players BEGIN
    INSERT INTO player_names (rowid, name) VALUES (new.rowid, new.name);
END;
CREATE TRIGGER players_renamed AFTER UPDATE OF name ON players BEGIN
    INSERT INTO player_names (player_names, rowid, name) VALUES ('delete', old.rowid, old.name);
    INSERT INTO player_names (rowid, name) VALUES (new.rowid, new.name);
END;
CREATE TRIGGER players_gone AFTER DELETE ON players BEGIN
    INSERT INTO player_names (player_names, rowid, name) VALUES ('delete', old.rowid, old.name);
END;
INSERT INTO player_names (player_names) VALUES ('rebuild');
CREATE INDEX players_by_name ON players (lower(name));
CREATE INDEX players_by_tag ON players (lower(tag));
)",
                                      R"(
-- The server keeps the computer levels that a player has unlocked. Until now only the client's own progress record
-- knew them, so each player keeps the level that it names, between 1 and 10.
UPDATE players SET document = json_set(document, '$.entitlements.computerLevel',
    CASE WHEN json_valid(json_extract(document, '$.cpuStats'))
        THEN max(1, min(10, coalesce(CAST(json_extract(json_extract(document, '$.cpuStats'), '$.unlockedLevel')
                                          AS INTEGER), 1)))
        ELSE 1 END);
)"};

} // namespace

Database::Database(const std::filesystem::path& file)
    : connection(file.empty() ? ":memory:" : file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                 BusyTimeoutMs) {
    // A commit then outlives the process without waiting for the disk, which would stall every running match.
    connection.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");

    // There are three steps, so `latest` is 3. A new file reports version 0 and runs them all; a
    // file at version 2 runs only `Migrations[2]` and ends at 3.
    const int latest = std::ssize(Migrations);
    int version = Count("PRAGMA user_version");
    // Refused before any step runs, since this code does not know what a later schema holds.
    if (version > latest) {
        throw std::runtime_error(file.string() + " was written by a newer version of the server");
    }
    for (; version < latest; ++version) {
        // One transaction for each step. If a statement throws, the destructor rolls back both the
        // tables and the version, so the next start takes up at the same step.
        SQLite::Transaction transaction(connection);
        connection.exec(Migrations[version]);
        connection.exec("PRAGMA user_version = " + std::to_string(version + 1));
        transaction.commit();
    }
}

Database::Rows::~Rows() {
    // Nothing is kept when the statement is this object's own, which finalizes itself, or when the
    // object was moved from.
    if (!kept) return;
    // Resetting reports the error of the last step once more, and a destructor must not throw,
    // hence `tryReset`. It also ends the read of a query that was left before its last row.
    statement->tryReset();
    statement->clearBindings(); // which never fails
    // Cleared last, when the statement is ready for its next user.
    kept->inUse = false;
}

Database::Rows Database::Prepare(const char* sql) {
    // The text is the key, not the pointer, so the same SQL written in two places shares a
    // statement. The view spares building a string for the lookup.
    auto found = prepared.find(std::string_view(sql));
    if (found != prepared.end()) {
        // Sharing it would reset and rebind the statement that an outer loop is still stepping
        // through. This one is not kept and goes with its `Rows`.
        if (found->second.inUse) return Rows(connection, sql);
        return Rows(found->second);
    }
    // Prepared before it is entered, so SQL that fails to compile leaves no entry behind.
    auto statement = std::make_unique<SQLite::Statement>(connection, sql);
    // The `Rows` points into the map. Entries of a `std::map` do not move, so later statements can
    // be added while it is in use.
    return Rows(prepared.emplace(sql, Prepared{std::move(statement)}).first->second);
}

void Database::RollBack() noexcept {
    try {
        // SQLite ends a transaction by itself on some errors, such as a full disk, and `ROLLBACK`
        // then fails because none is open.
        Run("ROLLBACK");
    } catch (const SQLite::Exception& error) {
        Log::Info("The transaction was already ended: {}", error.what());
    }
}

} // namespace Quorvex::Server
