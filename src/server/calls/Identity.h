#pragma once

#include "server/World.h"
#include "server/game/Accounts.h"

#include <optional>

/// The local stand-in for the Facebook and Apple sign-in services: user names with hashed passwords.
namespace Quorvex::Server {

/// A sign-in with a user name, whose first use registers it. The password's hash is slow, so it comes in three steps:
/// the constructor and `Finish` on the server's thread, each in a transaction of its own, and `Check` on any thread.
///
/// Wrong passwords are counted by address and name, so that a guesser is stopped and the owner elsewhere is not, and
/// attempts and wrong passwords by name alone, so that a guesser with many addresses is stopped too: the name's lock.
/// A device that has signed in to the name before shows the mark it was given then (`device`), a token of that device
/// alone, and passes the name's lock, but nothing else: its wrong passwords count like anybody's, and once it has
/// made as many as an address may, it meets the lock too. Revoking the name's marks (`RevokeDeviceMarks`) makes every
/// device meet it. A caller with an address is also held to the sign-ins that an address may make. A password for a
/// known name counts as wrong from the start and is given back once it proves right, so that guesses sent together
/// are counted as they would be one after another.
class IdentityLogin {
public:
    /// Throws `CallError` when the request is refused before any hashing. An empty address is the device's own.
    IdentityLogin(World& world, const Fields& args, const std::string& address);

    /// Hashes a new password or checks a known one; touches nothing else.
    void Check();
    /// Stores a new name, or keeps a wrong password counted. Throws `CallError`.
    Wire::HttpResponse Finish(World& world) const;
    /// The password was never checked: its guess is given back.
    void GiveBack(World& world) const;

private:
    std::string provider;
    std::string name;
    std::string password;
    std::string account;     ///< The key of the throttles of the name.
    std::string guesser;     ///< The key of `Throttles::wrongPasswords`.
    std::string id;          ///< Empty for a new name.
    std::string hash;        ///< The stored one, or that of the new password once checked.
    std::string mark;        ///< The device's mark, when it is one of this name's.
    std::string markGuesser; ///< The key of `Throttles::wrongPasswords` for the mark's own guesses.
    bool isPassword = false;
    /// Why the hashing failed, for the log, which the worker that hashes must not write.
    std::optional<std::string> failure;
    /// The mark may still guess, which spares the guess the name's locks; the mark's count is then taken for it.
    bool spared = false;
    /// The name's count that this guess took before its password was checked; the guesser's own is always taken for
    /// a known name.
    bool tookNameGuess = false;
};

/// Ends the marks of every device that has signed in to the name, with either provider, and says how many there were;
/// nothing when there is no such name. It may run beside the server on the same database.
std::optional<int> RevokeDeviceMarks(Database& database, const std::string& name);

Wire::HttpResponse DescribeIdentity(World& world, const std::string& token);

/// Throws `CallError` unless that provider issued the token.
Login LoginOfToken(World& world, const std::string& provider, const std::string& token);

} // namespace Quorvex::Server
