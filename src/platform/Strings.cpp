/*
 * Looks up texts by table and key in the selected language, then in English, and fills in their
 * arguments. Each table file is parsed at its first use and kept, and the selected language is one
 * index shared by all lookups. LocalizedText stores the table, key and argument functions instead
 * of the finished text, so each call of Text follows the language selected at that moment.
 */
#include "platform/Strings.h"

#include "core/Log.h"
#include "platform/Resources.h"
#include "platform/qt/Runtime.h"

#include <charconv>
#include <memory>
#include <sstream>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

namespace Quorvex {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// The position in this list is the index that Select takes. English has to stay first, because the
// lookups fall back on index 0.
constexpr Locale LOCALES[] = {
    {"en", "English (en)", "English", "english"},
    {"tr", "Turkish (tr)", "Türkçe", "turkish"},
    {"hi-IN", "Hindi (India) (hi-IN)", "हिन्दी", "hindi"},
    {"pt-BR", "Portuguese (Brazil) (pt-BR)", "Português (Brasil)", "portuguese_brazil"},
    {"es-ES", "Spanish (Spain) (es-ES)", "Español (España)", "spanish"},
    {"es-MX", "Spanish (Mexico) (es-MX)", "Español (México)", "spanish_mexico"},
    {"fil-PH", "Filipino (Philippines) (fil-PH)", "Filipino", "filipino"},
    {"ru", "Russian (ru)", "Русский", "russian"},
};

std::size_t selected = 0;

Table Parse(const std::string& content) {
    constexpr std::string_view SEPARATOR = " = ";
    Table table;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        // The first separator splits the line, so "A = b = c" gives the key "A" and the text "b =
        // c". Comments and lines without a separator are skipped, and a repeated key keeps its
        // last text.
        const auto split = line.find(SEPARATOR);
        if (line.starts_with('#') || split == line.npos) continue;
        auto text = line.substr(split + SEPARATOR.size());
        for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
            text.replace(at, 2, "\n");
        table[line.substr(0, split)] = std::move(text);
    }
    return table;
}

// A table without a file is remembered as empty and not looked for again. The pointer returned
// stays valid, since tables are never removed or changed once loaded.
const std::string* Find(std::size_t locale, std::string_view table, std::string_view key) {
    static std::map<std::string, Table> loaded;
    const auto path = fmt::format("strings/{}/{}.txt", LOCALES[locale].code, table);
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew && Resources::Exists(path)) entry->second = Parse(Resources::Read(path));
    const auto row = entry->second.find(key);
    return row == entry->second.end() ? nullptr : &row->second;
}

/// A placeholder without an argument stays as it is.
std::string Fill(std::string_view text, std::span<const std::string> arguments) {
    std::string result;
    while (!text.empty()) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), index);
        // With the arguments "3" and "5", "{0} of {1}" becomes "3 of 5". Doubled braces give one,
        // so "{{0}}" comes out as "{0}". Inserted arguments are not scanned again, so braces
        // within them are left alone.
        if (text[0] == '{' && error == std::errc{} && end != text.end() && *end == '}' && index < arguments.size()) {
            result += arguments[index];
            text.remove_prefix(end + 1 - text.begin());
        } else {
            result += text[0];
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

/// The plural form that the language gives the number, as ICU names it ("one", "few", "many", "other"...).
std::string PluralForm(std::size_t locale, std::int64_t count) {
    static std::map<std::size_t, std::unique_ptr<icu::PluralRules>> rules;
    auto& known = rules[locale];
    if (!known) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale language = icu::Locale::forLanguageTag(LOCALES[locale].code, status);
        if (U_SUCCESS(status)) known.reset(icu::PluralRules::forLocale(language, status));
        if (U_FAILURE(status)) known.reset();
        if (!known) return "other";
    }
    std::string form;
    // The count is clamped to fit the 32-bit overload of select.
    known->select(static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX))).toUTF8String(form);
    return form;
}

} // namespace

std::string Strings::GetCount(std::string_view table, std::string_view key, std::int64_t count) {
    const std::string number = std::to_string(count);
    // The plural form is worked out for each language separately: a count of 3 in Russian tries
    // key_few and key, then key_other and key in English.
    for (const std::size_t locale : {selected, std::size_t{0}}) {
        const auto* text = Find(locale, table, fmt::format("{}_{}", key, PluralForm(locale, count)));
        if (!text) text = Find(locale, table, key);
        if (text) return Fill(correct ? correct(*text) : *text, std::span(&number, 1));
    }
    Log::Fault(fmt::format("Missing string {}/{}", table, key));
    return std::string(key);
}

std::span<const Locale> Strings::Locales() {
    return LOCALES;
}

std::size_t Strings::SelectedIndex() {
    return selected;
}

void Strings::Select(std::size_t index) {
    if (index >= std::size(LOCALES)) throw std::out_of_range("There is no such language");
    // The new index is stored before anything is told of it, so that whatever is retranslated
    // reads the new language. Choosing the current language again notifies nobody.
    if (std::exchange(selected, index) == index) return;
    Runtime::Get().Retranslate();
    LocaleChanged().Dispatch();
}

Signal<>& Strings::LocaleChanged() {
    static Signal<> signal;
    return signal;
}

bool Strings::Has(std::string_view table, std::string_view key) {
    return Find(0, table, key) != nullptr;
}

std::string Strings::Get(std::string_view table, std::string_view key, std::span<const std::string> arguments) {
    const auto* text = Find(selected, table, key);
    if (!text) text = Find(0, table, key);
    if (!text) {
        Log::Fault(fmt::format("Missing string {}/{}", table, key));
        return std::string(key);
    }
    return Fill(correct ? correct(*text) : *text, arguments);
}

std::string LocalizedText::Text() const {
    // Has looks only in English, so the selected language is checked separately.
    if (fallback && !Find(selected, table, key) && !Strings::Has(table, key)) return *fallback;
    // An empty table marks a text from Made, whose maker is the only argument.
    if (table.empty()) return arguments.at(0)();
    std::vector<std::string> texts;
    for (const auto& argument : arguments)
        texts.push_back(argument());
    return Strings::Get(table, key, texts);
}

} // namespace Quorvex
