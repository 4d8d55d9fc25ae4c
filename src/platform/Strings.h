#pragma once

#include "core/Signal.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quorvex {

struct Locale {
    /// Also the folder of its tables in assets/strings.
    std::string_view code;
    std::string_view name;
    std::string_view nativeName;
    /// The name by which the rest of the game knows the language.
    std::string_view language;
};

/// The string tables: assets/strings/<locale>/<table>.txt, one `key = text` a line, with \n for a line break.
class Strings {
public:
    /// English first, Hindi at position 2.
    static std::span<const Locale> Locales();
    static std::size_t SelectedIndex();
    /// Layouts and localised labels change language before `LocaleChanged` is dispatched.
    static void Select(std::size_t index);
    static Signal<>& LocaleChanged();

    static bool Has(std::string_view table, std::string_view key);
    /// The text in the selected language, else in English, with "{0}", "{1}"... filled in. A key that English lacks
    /// is logged as a fault and returned as it is.
    static std::string Get(std::string_view table, std::string_view key, std::span<const std::string> arguments = {});
    /// A count in words: the text under `key` and the plural form that the language's rules give the number (`key_one`,
    /// `key_few`, `key_many`, `key_other`...) where the table has one, else under `key`; "{0}" is the number.
    static std::string GetCount(std::string_view table, std::string_view key, std::int64_t count);

    /// Applied to each table text before its arguments go in.
    static inline std::function<std::string(std::string)> correct;
};

/// A table text with its arguments. A label that is given one follows the language by itself; anywhere else it
/// converts to the text in the current language.
struct LocalizedText {
    std::string table;
    std::string key;
    /// Asked anew each time, so that an argument which is itself a table text follows the language too.
    std::vector<std::function<std::string()>> arguments;
    /// Shown, without a fault, when neither the chosen language nor English has a text under the key.
    std::optional<std::string> fallback;

    std::string Text() const;
    operator std::string() const { return Text(); }

    /// A text that no table holds but that the language shapes, such as a number with its separators: `make` is asked
    /// anew each time, so that a label given it follows the language too.
    static LocalizedText Made(std::function<std::string()> make) { return {{}, {}, {std::move(make)}}; }
};

template <class... Arguments>
LocalizedText Tr(std::string_view table, std::string_view key, const Arguments&... arguments) {
    [[maybe_unused]] const auto print = []<class T>(const T& value) -> std::function<std::string()> {
        if constexpr (std::is_same_v<T, LocalizedText>)
            return [value] { return value.Text(); };
        else
            return [text = fmt::to_string(value)] { return text; };
    };
    return {std::string(table), std::string(key), {print(arguments)...}};
}

/// A count in words, in the language's plural form for the number: `Strings::GetCount`.
inline LocalizedText TrCount(std::string_view table, std::string_view key, std::int64_t count) {
    return LocalizedText::Made(
        [table = std::string(table), key = std::string(key), count] { return Strings::GetCount(table, key, count); });
}

/// A name or caption that the game's own server sends, in the player's language: the text under its id in the server
/// table, or the server's own text for an id that the game does not know.
inline LocalizedText ServerText(std::string_view id, std::string serverText) {
    return {"ServerTable", std::string(id), {}, std::move(serverText)};
}

} // namespace Quorvex
