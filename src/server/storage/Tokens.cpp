/*
 * Issues secrets that stand for a subject, looks them up and ends them, with the tokens table as
 * the only state. A row holds the secret's hash, its kind, its subject and the millisecond at
 * which it expires. Issue returns the plain token once, and SubjectOf hashes what it is given to
 * find the row.
 */
#include "server/storage/Tokens.h"

#include "core/Clock.h"
#include "server/support/Crypto.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

constexpr int MostTokensOfAKind = 8;

std::int64_t Lifetime(TokenKind kind) {
    switch (kind) {
    case TokenKind::Hub: return 5 * MinuteMs;
    case TokenKind::Identity:
    case TokenKind::DeviceMark: return 365 * DayMs;
    default: return 60 * DayMs;
    }
}

} // namespace

std::string Tokens::Issue(TokenKind kind, const std::string& subject) {
    const std::string token = Crypto::NewSecret();
    database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", Crypto::Hash(token), static_cast<int>(kind), subject,
                 Clock::UtcMilliseconds() + Lifetime(kind));
    // With the newest first, the rows after the first eight go, so a ninth token pushes out the
    // oldest. SQLite needs a LIMIT before OFFSET, and -1 means none. Expired rows count towards
    // the eight.
    database.Run("DELETE FROM tokens WHERE rowid IN "
                 "(SELECT rowid FROM tokens WHERE subject = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                 subject, static_cast<int>(kind), MostTokensOfAKind);
    return token;
}

std::optional<std::string> Tokens::SubjectOf(TokenKind kind, const std::string& token) {
    return database.Text("SELECT subject FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                         Crypto::Hash(token), static_cast<int>(kind), Clock::UtcMilliseconds());
}

int Tokens::Revoke(TokenKind kind, const std::string& subject) {
    // Counted before the delete removes the rows. Expired tokens are deleted too but left out of
    // the count.
    const int count = database.Count("SELECT count(*) FROM tokens WHERE subject = ? AND kind = ? AND expires_at > ?",
                                     subject, static_cast<int>(kind), Clock::UtcMilliseconds());
    database.Run("DELETE FROM tokens WHERE subject = ? AND kind = ?", subject, static_cast<int>(kind));
    return count;
}

} // namespace Quorvex::Server
