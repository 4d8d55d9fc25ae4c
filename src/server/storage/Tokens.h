#pragma once

#include "server/storage/Database.h"

#include <optional>
#include <string>

namespace Quorvex::Server {

/// The numbers are stored.
enum class TokenKind { Session = 1, Realtime = 2, Hub = 3, Identity = 4 };

/// Bearer tokens. Only their hashes are kept.
class Tokens {
public:
    explicit Tokens(Database& database) : database(database) {}

    /// The subject's oldest tokens of that kind stop working once there are many.
    std::string Issue(TokenKind kind, const std::string& subject);
    std::optional<std::string> SubjectOf(TokenKind kind, const std::string& token);

private:
    Database& database;
};

} // namespace Quorvex::Server
