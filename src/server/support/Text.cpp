#include "server/support/Text.h"

#include "server/support/CallError.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Quorvex::Server {
namespace {

constexpr std::ptrdiff_t MaxNameLetters = 32;

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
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
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

} // namespace

Target::Target(std::string_view target) : path(TakeUntil(target, '?')) {
    while (!target.empty()) {
        std::string_view pair = TakeUntil(target, '&');
        const std::string name = PercentDecode(TakeUntil(pair, '='));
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
    const auto isPlain = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_' || c == '-'); };
    return !text.empty() && std::ranges::all_of(text, isPlain);
}

std::string CleanName(std::string_view name) {
    name.remove_prefix(std::min(name.size(), name.find_first_not_of(' ')));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    const auto startsLetter = [](unsigned char c) { return (c & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    if (name.empty() || std::ranges::count_if(name, startsLetter) > MaxNameLetters ||
        std::ranges::any_of(name, isControl)) {
        throw BadRequest("A name has 1 to 32 visible characters", Wire::ErrorCode::NameNotAvailable);
    }
    return std::string(name);
}

int CountWords(std::string_view text, const std::vector<std::string>& words) {
    int count = 0;
    std::string word;
    for (const char c : ToLower(std::string(text)) + ' ') {
        if (c >= 'a' && c <= 'z') {
            word += c;
        } else {
            count += std::ranges::find(words, word) != words.end();
            word.clear();
        }
    }
    return count;
}

} // namespace Quorvex::Server
