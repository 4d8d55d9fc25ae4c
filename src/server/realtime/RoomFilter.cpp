/*
 * Parses a search filter such as NAME = 'x' AND LEVEL BETWEEN 1 AND 5 into terms and tests a
 * room's properties against them. The constructor reads the text through Words and throws
 * BadRequest where the form is broken; Matches then needs every term to hold. The speed chess
 * property goes into speedChess instead and plays no part in Matches.
 */
#include "server/realtime/RoomFilter.h"

#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Quorvex::Server {
namespace {

constexpr std::string_view SpeedChessProperty = "SPEED_CHESS_GROUP";

/// Reads the blank-separated words of a filter.
class Words {
public:
    explicit Words(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.find_first_not_of(' ') == rest.npos; }

    std::string_view Next() {
        Expect(!AtEnd());
        rest.remove_prefix(rest.find_first_not_of(' '));
        // Without a further blank, find gives npos and the word runs to the end.
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest.remove_prefix(word.size());
        return word;
    }

    std::int64_t Number() {
        const std::string_view word = Next();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be the number: 12x parses as 12 but stops early and is refused.
        Expect(error == std::errc() && end == word.data() + word.size());
        return number;
    }

    std::string Quoted() {
        const std::string_view word = Next();
        // Longer than 2 rules out an empty value. Words end at blanks, so a quoted value cannot
        // contain one.
        Expect(word.size() > 2 && word.front() == '\'' && word.back() == '\'');
        return Plain(word.substr(1, word.size() - 2));
    }

    static std::string Plain(std::string_view word) {
        Expect(IsPlainName(word));
        return std::string(word);
    }

    static void Expect(bool holds) {
        if (!holds) throw BadRequest("The filter is malformed");
    }

private:
    std::string_view rest;
};

} // namespace

RoomFilter::RoomFilter(std::string_view text) {
    // The step takes the AND between two terms and runs only if text is left. An empty filter or a
    // trailing AND fails in Next.
    for (Words words(text);; Words::Expect(words.Next() == "AND")) {
        Term term{.property = Words::Plain(words.Next())};
        if (const std::string_view comparison = words.Next(); comparison == "=") {
            term.text = words.Quoted();
        } else {
            Words::Expect(comparison == "BETWEEN");
            term.min = words.Number();
            // This AND belongs to BETWEEN, and is taken here so that the loop's step meets only
            // the joining one.
            Words::Expect(words.Next() == "AND");
            term.max = words.Number();
        }

        if (term.property == SpeedChessProperty) {
            // A range leaves the text unset, which counts as false.
            speedChess = term.text == "true";
        } else {
            terms.push_back(std::move(term));
        }
        if (words.AtEnd()) return;
    }
}

bool RoomFilter::Matches(const Json& roomProperties) const {
    return std::ranges::all_of(terms, [&](const Term& term) {
        const Json& value = Fields(roomProperties).Any(term.property);
        // Bounds are inclusive: BETWEEN 5 AND 9 accepts 5 and 9 but not 10. Types count too, so
        // the text '5' does not equal the number 5.
        return term.text ? value == *term.text : value.is_number() && value >= term.min && value <= term.max;
    });
}

} // namespace Quorvex::Server
