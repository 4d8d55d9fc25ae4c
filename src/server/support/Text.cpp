#include "server/support/Text.h"

#include "server/support/CallError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Quorvex::Server {
namespace {

constexpr std::size_t MaxNameLetters = 32;
/// More marks on one letter than any script needs, so that they pile up over the lines around.
constexpr int MaxMarksInARow = 3;

struct Range {
    char32_t first;
    char32_t last;
};

bool IsIn(char32_t c, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(ranges, [c](Range range) { return c >= range.first && c <= range.last; });
}

/// Controls, direction overrides and the characters that take no room, except the joiners that some scripts and
/// emoji need.
bool IsRefused(char32_t c) {
    return IsIn(c, {{0x00, 0x1F},
                    {0x7F, 0x9F},
                    {0x061C, 0x061C},
                    {0x200B, 0x200B},
                    {0x200E, 0x200F},
                    {0x2028, 0x202E},
                    {0x2060, 0x2069},
                    {0xFEFF, 0xFEFF},
                    {0xFFF9, 0xFFFB},
                    {0xE0000, 0xE007F}});
}

bool IsCombiningMark(char32_t c) {
    return IsIn(
        c,
        {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}});
}

/// Blanks, joiners, fillers and selectors, which leave nothing to see on their own.
bool IsBlank(char32_t c) {
    return c == ' ' || IsCombiningMark(c) ||
           IsIn(c, {{0x00A0, 0x00A0},
                    {0x00AD, 0x00AD},
                    {0x115F, 0x1160},
                    {0x1680, 0x1680},
                    {0x180E, 0x180E},
                    {0x2000, 0x200D},
                    {0x202F, 0x202F},
                    {0x205F, 0x205F},
                    {0x2800, 0x2800},
                    {0x3000, 0x3000},
                    {0x3164, 0x3164},
                    {0xFE00, 0xFE0F},
                    {0xFFA0, 0xFFA0},
                    {0xE0100, 0xE01EF}});
}

/// Invisible in a word, so a filter reads across them.
bool IsZeroWidth(char32_t c) {
    return IsIn(c, {{0x00AD, 0x00AD}, {0x200B, 0x200D}, {0x2060, 0x2064}, {0xFEFF, 0xFEFF}});
}

/// The code points of UTF-8 text; nothing when it is not UTF-8 or holds a surrogate.
std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;

        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < Shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        decoded += c;
        i += length;
    }
    return decoded;
}

/// Whether the text can be shown as it stands: something to see, nothing that hides or turns around what follows.
bool IsShowable(const std::optional<std::u32string>& text) {
    if (!text) return false;
    int marks = 0;
    for (const char32_t c : *text) {
        marks = IsCombiningMark(c) ? marks + 1 : 0;
        if (IsRefused(c) || marks > MaxMarksInARow) return false;
    }
    return !std::ranges::all_of(*text, IsBlank);
}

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
    const auto letters = Decode(name);
    if (!IsShowable(letters) || letters->size() > MaxNameLetters) {
        throw BadRequest("A name has 1 to 32 visible characters", Wire::ErrorCode::NameNotAvailable);
    }
    return std::string(name);
}

void CheckChat(std::string_view text, std::size_t maxLetters) {
    const auto letters = Decode(text);
    if (!IsShowable(letters)) throw BadRequest("The message cannot be shown");
    if (letters->size() > maxLetters) throw TooLarge("The message is too long");
}

int CountWords(std::string_view text, const std::vector<std::string>& words) {
    int count = 0;
    std::string word;
    // Text that is not UTF-8 is read byte by byte, so that a stray byte does not hide the rest.
    std::u32string letters = Decode(text).value_or(std::u32string(text.begin(), text.end()));
    std::erase_if(letters, IsZeroWidth);
    for (char32_t c : letters + U' ') {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        if (c >= 'a' && c <= 'z') {
            word += static_cast<char>(c);
        } else {
            count += std::ranges::find(words, word) != words.end();
            word.clear();
        }
    }
    return count;
}

} // namespace Quorvex::Server
