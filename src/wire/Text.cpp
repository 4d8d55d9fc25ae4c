#include "wire/Text.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Quorvex::Wire::Text {
namespace {

using icu::UnicodeString;

/// Beyond this a text is no name or message, and ICU's 32-bit offsets would not reach.
constexpr std::size_t MostBytes = 1 << 24;
constexpr UChar32 ZeroWidthNonJoiner = 0x200C;
constexpr UChar32 ZeroWidthJoiner = 0x200D;
/// Looks like a space, but is a symbol in every property.
constexpr UChar32 BrailleBlank = 0x2800;
/// The tag characters that spell a subdivision after an emoji, and the one that ends them.
constexpr UChar32 FirstTag = 0xE0020;
constexpr UChar32 CancelTag = 0xE007F;

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Text rules: ") + u_errorName(status));
}

bool IsUtf8(std::string_view text) {
    return text.size() <= MostBytes && AllCodePoints(text, [](UChar32 c) { return c >= 0; });
}

/// Calls `visit` with each letter of the text, in its UTF-8, until it returns false. Bytes that are not UTF-8 count
/// as letters of their own.
template <class Visit>
void EachLetter(std::string_view text, Visit visit) {
    // Made once a thread, since making one reads the rules again.
    thread_local const std::unique_ptr<icu::BreakIterator> letters = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        Check(status);
        return iterator;
    }();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(std::min(text.size(), MostBytes)), &status),
        &utext_close);
    Check(status);
    letters->setText(utf8.get(), status);
    Check(status);
    for (std::int32_t start = letters->first(), end = letters->next(); end != icu::BreakIterator::DONE;
         start = end, end = letters->next()) {
        if (!visit(text.substr(start, end - start))) break;
    }
}

bool IsMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

bool IsTag(UChar32 c) {
    return c >= FirstTag && c <= CancelTag;
}

/// Whether the letter is an emoji tag sequence, such as a flag of a country's part: an emoji, then tag characters,
/// ended by the cancel tag.
bool IsEmojiTagSequence(std::string_view letter) {
    std::vector<UChar32> codePoints;
    AllCodePoints(letter, [&](UChar32 c) {
        codePoints.push_back(c);
        return true;
    });
    const auto firstTag = std::ranges::find_if(codePoints, IsTag);
    if (firstTag == codePoints.begin() || codePoints.end() - firstTag < 2 || codePoints.back() != CancelTag ||
        !u_hasBinaryProperty(codePoints.front(), UCHAR_EMOJI))
        return false;
    return std::all_of(firstTag, codePoints.end() - 1, [](UChar32 c) { return IsTag(c) && c != CancelTag; });
}

/// Controls, line and paragraph separators, direction overrides and the other format characters (but the joiners,
/// and the tags of an emoji tag sequence), private and unassigned code points.
bool IsRefused(UChar32 c, bool isInTagSequence) {
    switch (u_charType(c)) {
    case U_UNASSIGNED:
    case U_CONTROL_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    case U_FORMAT_CHAR: return c != ZeroWidthJoiner && c != ZeroWidthNonJoiner && !(isInTagSequence && IsTag(c));
    default: return false;
    }
}

/// Leaves something to see on its own: not a space, a mark or a character that takes no room.
bool IsVisible(UChar32 c) {
    return !u_isUWhiteSpace(c) && !IsMark(c) && !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           c != BrailleBlank;
}

/// The letter that a small capital or a modifier letter without a decomposition stands for, from its name in
/// ICU's data: "LATIN LETTER SMALL CAPITAL B" reads as "LATIN CAPITAL LETTER B", "MODIFIER LETTER SMALL H" as the
/// small letter of its script. Any other character stands for itself.
UChar32 PlainLetter(UChar32 c) {
    if (c < 0x80 || (U_GET_GC_MASK(c) & U_GC_L_MASK) == 0) return c;
    // Each thread keeps what it has looked up, since a name is a search of ICU's tables.
    thread_local std::unordered_map<UChar32, UChar32> known;
    if (const auto found = known.find(c); found != known.end()) return found->second;

    UErrorCode status = U_ZERO_ERROR;
    char buffer[128];
    const std::int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    const std::string name = U_SUCCESS(status) ? std::string(buffer, length) : std::string();
    std::string script = name.substr(0, name.find("LETTER "));
    const bool isModifier = script == "MODIFIER ";
    if (isModifier) {
        script = uscript_getName(uscript_getScript(c, &status));
        std::ranges::transform(script, script.begin(), [](unsigned char l) { return std::toupper(l); });
        script += ' ';
    }
    // A small kana or a small Latin letter of its own is a letter in its own right, so only these qualifiers go.
    std::string plain;
    for (const auto& [qualifier, as] :
         {std::pair("SMALL CAPITAL ", "CAPITAL "), {"SMALL ", "SMALL "}, {"CAPITAL ", "CAPITAL "}}) {
        const std::string prefix = name.substr(0, name.find("LETTER ")) + "LETTER " + qualifier;
        if (name.size() <= prefix.size() || !name.starts_with(prefix)) continue;
        if (std::string_view(qualifier) != "SMALL CAPITAL " && !isModifier) break;
        plain = script + as + "LETTER " + name.substr(prefix.size());
        break;
    }
    UChar32 letter = c;
    if (!plain.empty() && U_SUCCESS(status)) {
        const UChar32 named = u_charFromName(U_UNICODE_CHAR_NAME, plain.c_str(), &status);
        if (U_SUCCESS(status)) letter = named;
    }
    return known.emplace(c, letter).first->second;
}

/// The text as a reader takes its letters: canonically decomposed, without the nonspacing marks that a reader looks
/// past and the enclosing marks that a letter stands in (a keycap, a circle), and with small capitals and modifier
/// letters as the letters that they are.
UnicodeString PlainLetters(const UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
    Check(status);
    const UnicodeString decomposed = decomposing->normalize(text, status);
    Check(status);
    UnicodeString bare;
    for (std::int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK && u_charType(c) != U_ENCLOSING_MARK) bare.append(PlainLetter(c));
    }
    return bare;
}

/// The form in which the word filter compares: case folded and compatibility composed, without what takes no room
/// (NFKC_Casefold), in plain letters and folded again, then each character replaced by the one that it is confusable
/// with (ICU's spoof checker's skeleton), and made plain and folded once more, since a skeleton may hold marks and
/// capitals.
UnicodeString Lookalike(const UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    Check(status);
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> confusables = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(uspoof_open(&status), &uspoof_close);
        Check(status);
        return checker;
    }();
    const UnicodeString folded = folding->normalize(PlainLetters(folding->normalize(text, status)), status);
    Check(status);
    UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(confusables.get(), 0, folded, skeleton, &status);
    UnicodeString lookalike = folding->normalize(PlainLetters(skeleton), status);
    Check(status);
    return lookalike;
}

/// The words of a text in lookalike form: runs of letters and the marks on them.
std::vector<UnicodeString> Words(const UnicodeString& text) {
    std::vector<UnicodeString> words(1);
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || IsMark(c)) {
            words.back().append(c);
        } else if (!words.back().isEmpty()) {
            words.emplace_back();
        }
    }
    if (words.back().isEmpty()) words.pop_back();
    return words;
}

} // namespace

std::optional<std::size_t> CountLetters(std::string_view text) {
    if (!IsUtf8(text)) return std::nullopt;
    std::size_t count = 0;
    EachLetter(text, [&](std::string_view) { return ++count; });
    return count;
}

std::string_view FirstLetters(std::string_view text, std::size_t letters) {
    if (!IsUtf8(text)) return text.substr(0, letters);
    std::size_t end = 0;
    EachLetter(text, [&](std::string_view letter) {
        if (letters == 0) return false;
        --letters;
        end += letter.size();
        return true;
    });
    return text.substr(0, end);
}

bool IsShowable(std::string_view text) {
    if (!IsUtf8(text)) return false;
    bool fits = true;
    bool visible = false;
    EachLetter(text, [&](std::string_view letter) {
        int marks = 0;
        int codePoints = 0;
        const bool isTagSequence = IsEmojiTagSequence(letter);
        fits = AllCodePoints(letter, [&](UChar32 c) {
            visible = visible || IsVisible(c);
            // A spacing mark takes room of its own, beside its letter.
            marks += IsMark(c) && u_charType(c) != U_COMBINING_SPACING_MARK;
            return !IsRefused(c, isTagSequence) && marks <= MaxMarksPerLetter && ++codePoints <= MaxCodePointsPerLetter;
        });
        return fits;
    });
    return fits && visible;
}

std::string_view TrimSpaces(std::string_view text) {
    if (!IsUtf8(text)) return text;
    std::size_t first = text.size();
    std::size_t last = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t at = i;
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        if (u_isUWhiteSpace(c)) continue;
        first = std::min(first, static_cast<std::size_t>(at));
        last = static_cast<std::size_t>(i);
    }
    return first < last ? text.substr(first, last - first) : text.substr(0, 0);
}

std::optional<std::string> CleanName(std::string_view name) {
    const std::string_view trimmed = TrimSpaces(name);
    if (!IsShowable(trimmed) || *CountLetters(trimmed) > MaxNameLetters) return std::nullopt;
    return std::string(trimmed);
}

int CountWords(std::string_view text, const std::vector<std::string>& words) {
    std::vector<UnicodeString> refused;
    for (const std::string& word : words)
        refused.push_back(Lookalike(UnicodeString::fromUTF8(word)));
    // Bytes that are not UTF-8 become replacement characters, which end a word without hiding the rest.
    int count = 0;
    for (const UnicodeString& word : Words(Lookalike(UnicodeString::fromUTF8(text.substr(0, MostBytes)))))
        count += std::ranges::find(refused, word) != refused.end();
    return count;
}

} // namespace Quorvex::Wire::Text
