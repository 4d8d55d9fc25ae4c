/*
 * Keeps the local user names and passwords and issues the tokens that stand for them. A sign-in is
 * an IdentityLogin: its constructor looks up the name and takes the throttle counts, Check does
 * the slow hashing on the object's own fields, and Finish looks at the database again and answers.
 * Between the steps other sign-ins may run, which is why Finish does not rely on what the
 * constructor read. The token it hands out is later turned back into an identity by
 * DescribeIdentity and LoginOfToken.
 */
#include "server/calls/Identity.h"

#include "core/Log.h"
#include "core/Random.h"
#include "server/support/CallError.h"
#include "server/support/Crypto.h"
#include "server/support/Text.h"
#include "server/support/Time.h"
#include "wire/Text.h"

#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

constexpr std::size_t ShortestPassword = 6;

Login FindIdentity(World& world, const std::string& token) {
    // A token that is not known becomes an empty id and goes through the same query, so it fails
    // just like a token whose identity has been deleted.
    const std::string id = world.tokens.SubjectOf(TokenKind::Identity, token).value_or("");
    auto row = world.database.Query("SELECT provider, name FROM identities WHERE id = ?", id);
    if (!row.executeStep()) throw NotAuthenticated("The token is not valid", Wire::ErrorCode::InvalidIdentityToken);
    return {row.getColumn(0).getString(), id, row.getColumn(1).getString()};
}

/// With the mark that lets this device past the name's lock next time: the one that it showed, or one of its own.
Wire::HttpResponse Admit(World& world, const std::string& id, const std::string& name, const std::string& mark) {
    return {.body = ToText({{"token", world.tokens.Issue(TokenKind::Identity, id)},
                            {"userId", id},
                            {"name", name},
                            {"device", mark.empty() ? world.tokens.Issue(TokenKind::DeviceMark, id) : mark}})};
}

CallError TooMany(const char* what) {
    return {429, Wire::ErrorCode::NotAllowed, what};
}

} // namespace

IdentityLogin::IdentityLogin(World& world, const Fields& args, const std::string& address)
    : provider(args.Text("provider")), password(args.Text("password")) {
    if (provider != Login::Facebook && provider != Login::Apple) throw BadRequest("There is no such provider");
    name = CleanName(args.Text("username"));
    // The name is in lower case here, so "Ann" and "ann" share one count, while the same name with
    // the other provider has its own.
    account = provider + '\n' + ToLower(name);
    guesser = address + '\n' + account;

    auto row = world.database.Query("SELECT id, password_hash FROM identities WHERE provider = ? AND username = ?",
                                    provider, ToLower(name));
    if (row.executeStep()) {
        id = row.getColumn(0).getString();
        hash = row.getColumn(1).getString();
        const std::string shown = args.Text("device");
        // A mark of another name is ignored rather than refused: the sign-in goes on as from a new
        // device.
        if (!shown.empty() && world.tokens.SubjectOf(TokenKind::DeviceMark, shown) == id) mark = shown;
    }
    // A guesser spread over many addresses meets the lock of the name, which the owner's own device passes; but a
    // mark is no password, so its wrong passwords count as anybody's, and a mark that has guessed loses its pass.
    World::Throttles& throttles = world.throttles;
    markGuesser = "mark\n" + Crypto::Hash(mark);
    spared = !mark.empty() && throttles.wrongPasswords.Allows(markGuesser, world.now);
    // Allows only looks, while Take counts. For a spared device the name's throttles are not asked
    // at all, so it neither meets the name's lock nor uses up its sign-ins.
    if (!throttles.wrongPasswords.Allows(guesser, world.now) ||
        (!spared && (!throttles.nameWrongPasswords.Allows(account, world.now) ||
                     !throttles.nameSignIns.Take(account, world.now)))) {
        throw TooMany("Too many attempts. Try again in a minute");
    }
    if (!address.empty() && !throttles.signIns.Take(address, world.now)) {
        throw TooMany("Too many sign-ins. Try again in a minute");
    }
    if (!id.empty()) {
        // Allowed just above, on this thread, with nothing taken from them since: these always count.
        throttles.wrongPasswords.Take(guesser, world.now);
        if (spared) throttles.wrongPasswords.Take(markGuesser, world.now);
        // A spared device gets this far even when the name's count is full, and then nothing is
        // taken. The result is kept so that GiveBack returns no count that was never taken.
        tookNameGuess = throttles.nameWrongPasswords.Take(account, world.now);
        return;
    }

    if (password.size() < ShortestPassword) throw BadRequest("A password has six or more characters");
    if (Wire::Text::CountWords(name, world.config.rules.profanity) > 0) throw BadRequest("Please choose another name");
}

void IdentityLogin::Check() {
    try {
        if (id.empty()) {
            hash = Crypto::HashPassword(password);
        } else {
            isPassword = Crypto::IsPassword(password, hash);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

Wire::HttpResponse IdentityLogin::Finish(World& world) const {
    // This must come before the look at isPassword, which is still false after a failure: the
    // player would be told that the password is wrong and the guess would stay counted.
    if (failure) {
        Log::Error("A password could not be hashed or checked: {}", *failure);
        GiveBack(world);
        throw CallError(503, Wire::ErrorCode::InternalError, "The server is busy. Try again");
    }
    if (id.empty()) {
        // Two sign-ins may both have found the name free and hashed their passwords. The first to
        // finish gets it, and the other is told here.
        if (world.database.Text("SELECT id FROM identities WHERE provider = ? AND username = ?", provider,
                                ToLower(name))) {
            throw CallError(409, Wire::ErrorCode::NameNotAvailable, "The name has just been taken");
        }
        const std::string newId = Random::UniqueId();
        world.database.Run(
            "INSERT INTO identities (provider, username, id, name, password_hash) VALUES (?, ?, ?, ?, ?)", provider,
            ToLower(name), newId, name, hash);
        return Admit(world, newId, name, "");
    }
    if (isPassword) {
        GiveBack(world);
        const auto stored = world.database.Text("SELECT name FROM identities WHERE id = ?", id);
        if (!stored) throw NotAuthenticated("The name is gone");
        return Admit(world, id, *stored, mark);
    }

    // Nothing is given back here, so the counts that the constructor took stand as the record of
    // the wrong guess.
    throw NotAuthenticated("The password is wrong");
}

// Mirrors the takes at the end of the constructor, each under the same condition; a new one there
// needs its partner here. The throttles of sign-ins are left out, since they count attempts
// whatever the password.
void IdentityLogin::GiveBack(World& world) const {
    World::Throttles& throttles = world.throttles;
    if (!id.empty()) throttles.wrongPasswords.GiveBack(guesser, world.now);
    if (tookNameGuess) throttles.nameWrongPasswords.GiveBack(account, world.now);
    if (spared) throttles.wrongPasswords.GiveBack(markGuesser, world.now);
}

std::optional<int> RevokeDeviceMarks(Database& database, const std::string& name) {
    // An immediate transaction takes the write lock at the start, so no other connection can write
    // between finding the ids and revoking their marks.
    SQLite::Transaction transaction(database.connection, SQLite::TransactionBehavior::IMMEDIATE);
    const auto ids = database.Texts("SELECT id FROM identities WHERE username = ?", ToLower(name));
    if (ids.empty()) return std::nullopt;
    Tokens tokens(database);
    int count = 0;
    for (const std::string& id : ids)
        count += tokens.Revoke(TokenKind::DeviceMark, id);
    transaction.commit();
    return count;
}

Wire::HttpResponse DescribeIdentity(World& world, const std::string& token) {
    const Login login = FindIdentity(world, token);
    // Splits at the first blank: "Ann Mary Lee" gives "Ann" and "Mary Lee". A name without one is
    // all first name, with an empty last name.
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
