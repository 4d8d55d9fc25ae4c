#include "server/calls/Identity.h"

#include "core/Random.h"
#include "server/support/CallError.h"
#include "server/support/Crypto.h"
#include "server/support/Text.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

constexpr std::size_t ShortestPassword = 6;
constexpr int FailuresBeforeLock = 5;
constexpr std::int64_t LockMs = MinuteMs;

Login FindIdentity(World& world, const std::string& token) {
    const std::string id = world.tokens.SubjectOf(TokenKind::Identity, token).value_or("");
    auto row = world.database.Query("SELECT provider, name FROM identities WHERE id = ?", id);
    if (!row.executeStep()) throw NotAuthenticated("The token is not valid", Wire::ErrorCode::InvalidIdentityToken);
    return {row.getColumn(0).getString(), id, row.getColumn(1).getString()};
}

Wire::HttpResponse Admit(World& world, const std::string& id, const std::string& name) {
    return {.body = ToText({{"token", world.tokens.Issue(TokenKind::Identity, id)}, {"userId", id}, {"name", name}})};
}

Wire::HttpResponse Register(World& world, const std::string& provider, const std::string& name,
                            const std::string& password) {
    if (password.size() < ShortestPassword) throw BadRequest("A password has six or more characters");
    if (CountWords(name, world.config.rules.profanity) > 0) throw BadRequest("Please choose another name");

    const std::string id = Random::UniqueId();
    world.database.Run("INSERT INTO identities (provider, username, id, name, password_hash) VALUES (?, ?, ?, ?, ?)",
                       provider, ToLower(name), id, name, Crypto::HashPassword(password));
    return Admit(world, id, name);
}

} // namespace

Wire::HttpResponse LogInIdentity(World& world, const Fields& args) {
    const std::string provider = args.Text("provider");
    if (provider != Login::Facebook && provider != Login::Apple) throw BadRequest("There is no such provider");
    const std::string name = CleanName(args.Text("username"));
    const std::string password = args.Text("password");

    auto row = world.database.Query("SELECT id, name, password_hash, failures, failed_at FROM identities "
                                    "WHERE provider = ? AND username = ?",
                                    provider, ToLower(name));
    if (!row.executeStep()) return Register(world, provider, name, password);

    const std::string id = row.getColumn("id").getString();
    const bool failedLately = world.now < row.getColumn("failed_at").getInt64() + LockMs;
    const int failures = failedLately ? row.getColumn("failures").getInt() : 0;
    if (failures >= FailuresBeforeLock) {
        throw CallError(429, Wire::ErrorCode::NotAllowed, "Too many attempts. Try again in a minute");
    }
    if (Crypto::IsPassword(password, row.getColumn("password_hash").getString())) {
        return Admit(world, id, row.getColumn("name").getString());
    }

    // Returned and not thrown, since the count must not be rolled back.
    world.database.Run("UPDATE identities SET failures = ?, failed_at = ? WHERE id = ?", failures + 1, world.now, id);
    return {.status = 401,
            .body = ToText({{"errorCode", Wire::ErrorCode::NotAuthenticated}, {"error", "The password is wrong"}})};
}

Wire::HttpResponse DescribeIdentity(World& world, const std::string& token) {
    const Login login = FindIdentity(world, token);
    const std::size_t blank = login.name.find(' ');
    return {.body = ToText({{"id", login.subject},
                            {"first_name", login.name.substr(0, blank)},
                            {"last_name", blank == std::string::npos ? "" : login.name.substr(blank + 1)}})};
}

Login LoginOfToken(World& world, const std::string& provider, const std::string& token) {
    Login login = FindIdentity(world, token);
    if (login.provider != provider) {
        throw NotAuthenticated("The token is another provider's", Wire::ErrorCode::InvalidIdentityToken);
    }
    return login;
}

} // namespace Quorvex::Server
