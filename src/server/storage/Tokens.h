#pragma once

#include "server/storage/Database.h"

#include <optional>
#include <string>

namespace Quorvex::Server {

/// The numbers are stored.
/// The numbers are stored. A device mark is the token of one device that has signed in to an identity.
enum class TokenKind { Session = 1, Realtime = 2, Hub = 3, Identity = 4, DeviceMark = 5 };

/// Bearer tokens. Only their hashes are kept.
class Tokens {
public:
    explicit Tokens(Database& database) : database(database) {}

    /// The subject's oldest tokens of that kind stop working once there are many.
    std::string Issue(TokenKind kind, const std::string& subject);
    std::optional<std::string> SubjectOf(TokenKind kind, const std::string& token);
    /// Ends every token of that kind that the subject holds, and says how many there were.
    int Revoke(TokenKind kind, const std::string& subject);

private:
    Database& database;
};

} // namespace Quorvex::Server
