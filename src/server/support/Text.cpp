/*
 * Splits and decodes the target of a request, and refuses names and chat messages that break the
 * rules. A target is cut at its separators first and decoded piece by piece afterwards, so an
 * encoded '&' or '=' stays part of its name or value. The checks ask `Wire::Text` and turn a
 * refusal into a thrown error.
 */
#include "server/support/Text.h"

#include "server/config/Config.h"
#include "server/support/CallError.h"
#include "wire/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Quorvex::Server {
namespace {

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal, otherwise the '%' is kept as it stands:
        // "%41" gives "A", while "%4" and "%4G" come out unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Removes the text up to the next separator, and that separator, and returns the former.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal from
    // running past the end.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

} // namespace

Target::Target(std::string_view target) : path(TakeUntil(target, '?')) {
    while (!target.empty()) {
        std::string_view pair = TakeUntil(target, '&');
        // This also strips the name and its '=' from `pair`, so it must come before the value is
        // read from what is left.
        const std::string name = PercentDecode(TakeUntil(pair, '='));
        // The first of two equal names wins, since `emplace` leaves an existing entry alone:
        // "a=1&a=2" keeps 1.
        query.emplace(name, PercentDecode(pair));
    }
}

std::string Target::Parameter(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

bool IsPlainName(std::string_view text) {
    // The unsigned type keeps `isalnum` defined for bytes from 0x80 up, and the limit refuses them
    // whatever the locale says.
    const auto isPlain = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_' || c == '-'); };
    return !text.empty() && std::ranges::all_of(text, isPlain);
}

std::string CleanName(std::string_view name) {
    if (auto clean = Wire::Text::CleanName(name)) return std::move(*clean);
    throw BadRequest(fmt::format("A name has 1 to {} visible letters", Wire::Text::MaxNameLetters),
                     Wire::ErrorCode::NameNotAvailable);
}

void CheckChat(std::string_view text, const Rules& rules) {
    if (!Wire::Text::IsShowable(text)) throw BadRequest("The message cannot be shown");
    if (Wire::Text::CountLetters(text) > Wire::Text::MaxChatLetters) throw TooLarge("The message is too long");
    if (Wire::Text::CountWords(text, rules.profanity) > 0) throw BadRequest("Please keep the chat friendly");
}

} // namespace Quorvex::Server
