#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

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

/// The name without blanks around it. Throws `CallError` unless it is UTF-8 of 1 to 32 characters, one of them
/// visible, with no control, no direction override, no character that takes no room apart from the joiners, and no
/// pile of combining marks.
std::string CleanName(std::string_view name);

/// Throws `CallError` when the text of a chat message is longer than `maxLetters` or is not what a name may be.
void CheckChat(std::string_view text, std::size_t maxLetters);

/// How many whole words of the text are among `words`, which are in lower case. Characters that take no room do not
/// split a word.
int CountWords(std::string_view text, const std::vector<std::string>& words);

} // namespace Quorvex::Server
