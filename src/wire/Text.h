#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a player's name and chat may be, which the game and the server both apply. A letter is what a reader takes
/// for one: a grapheme cluster, such as a letter with its marks or a family of emoji joined into one picture.
namespace Quorvex::Wire::Text {

inline constexpr std::size_t MaxNameLetters = 32;
/// The chat's input fields stop at this letter, and the server refuses a longer message.
inline constexpr std::size_t MaxChatLetters = 200;
/// More marks on one letter than any script needs, so that they pile up over the lines around.
inline constexpr int MaxMarksPerLetter = 4;
/// The longest emoji sequences have 11 code points; a longer letter is a pile of another kind.
inline constexpr int MaxCodePointsPerLetter = 16;

/// Calls `visit` with each code point of the UTF-8, a negative one for an ill-formed sequence, until it returns false.
template <class Visit>
bool AllCodePoints(std::string_view text, Visit visit) {
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        if (!visit(c)) return false;
    }
    return true;
}

/// The letters of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::size_t> CountLetters(std::string_view text);

/// The text up to its `letters`th letter, never splitting one. Text that is not UTF-8 is cut by code units.
std::string_view FirstLetters(std::string_view text, std::size_t letters);

/// Whether the text can be shown as it stands: UTF-8 with something to see, with no control, format or unassigned
/// character (the joiners that scripts and emoji need excepted), and no letter that piles marks or code points.
bool IsShowable(std::string_view text);

/// The text without the spaces of any script around it.
std::string_view TrimSpaces(std::string_view text);

/// The name without spaces around it, if it may be a name: showable, of 1 to `MaxNameLetters` letters.
std::optional<std::string> CleanName(std::string_view name);

/// How many whole words of the text are among `words`. Both are compared in a form that case, width, characters
/// that take no room and letters of other scripts that look the same do not change.
int CountWords(std::string_view text, const std::vector<std::string>& words);

} // namespace Quorvex::Wire::Text
