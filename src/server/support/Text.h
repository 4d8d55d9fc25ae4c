#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quorvex::Server {

struct Rules;

/// The target of a request. The path is left encoded: every path that the server knows is plain.
struct Target {
    explicit Target(std::string_view target);

    /// The decoded value of a query parameter; empty when there is none.
    std::string Parameter(const std::string& name) const;

    std::string path;
    std::map<std::string, std::string> query;
};

std::string ToLower(std::string text);

/// Whether the text is made of ASCII letters, digits, '_' and '-' alone, and so safe in a path or a link.
bool IsPlainName(std::string_view text);

/// The name without spaces around it. Throws `CallError` unless `Wire::Text::CleanName` takes it.
std::string CleanName(std::string_view name);

/// Throws `CallError` when the text of a chat message is longer than `Wire::Text::MaxChatLetters`, cannot be shown as
/// it stands or holds a word that the rules refuse in a name, as the game's own check does before it sends; a client
/// that skips that check meets this one.
void CheckChat(std::string_view text, const Rules& rules);

} // namespace Quorvex::Server
