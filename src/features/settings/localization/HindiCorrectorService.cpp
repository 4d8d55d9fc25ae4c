/*
 * Turns a JSON list of rules into plain search-and-replace pairs and runs them over a text.
 * Loading pairs each combination of a rule with a replacement built from hexadecimal codes and
 * literal text. CorrectText then applies the pairs in file order, so a later rule also sees what
 * an earlier one put in.
 */
#include "features/settings/localization/HindiCorrectorService.h"

#include "platform/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Quorvex {

// One rule, with the member names of the rule file.
struct CharacterAttributesHindi {
    std::string Character;
    bool Append = false;
    bool AppendBefore = false;
    bool AppendFirst = false;
    bool AppendStart = false;
    std::vector<std::string> CharacterCombinations;
    std::string CharacterHexValue;
    std::string CharacterHexValue2;
    std::string CharRetain;
    std::string CharRetain2;
    std::string CharName;
};

// A member absent from the JSON keeps its default, so a rule needs to list only the fields its
// kind uses.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterAttributesHindi, Character, Append, AppendBefore, AppendFirst,
                                                AppendStart, CharacterCombinations, CharacterHexValue,
                                                CharacterHexValue2, CharRetain, CharRetain2, CharName)

namespace {

constexpr auto RULE_FILE = "HindiReplacement.json";

// The rules whose replacement carries an extra mark before the retained text.
constexpr std::string_view MARKED_RULES[] = {"ndh",   "ravo",   "ravi",   "rathi", "shki", "kriy",
                                             "dhrii", "sthree", "skriya", "nkriy", "ktrii"};

// The UTF-8 form of the 16-bit character with this hexadecimal code.
std::string Coded(const std::string& hex) {
    // stoul throws on an empty or non-hexadecimal code, which makes LoadRules fail before it
    // stores anything. The code 0915, for example, becomes three bytes: E0 from the top 4 bits, A4
    // from the middle 6 and 95 from the low 6.
    const auto code = static_cast<char16_t>(std::stoul(hex, nullptr, 16));
    const auto trailing = [](int bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {static_cast<char>(0xC0 | code >> 6), trailing(code)};
    return {static_cast<char>(0xE0 | code >> 12), trailing(code >> 6), trailing(code)};
}

std::string AppendFirstReplacement(const CharacterAttributesHindi& rule) {
    const std::string name = Coded(rule.CharName);
    const std::string second = Coded(rule.CharacterHexValue2);
    if (rule.CharName == "006B") return second + name;
    if (rule.Character == "iksii") return name + second + rule.CharRetain + Coded(rule.CharRetain2);
    const bool isMarked = std::ranges::count(MARKED_RULES, rule.Character) > 0;
    return name + second + (isMarked ? Coded(rule.CharRetain2) : "") + rule.CharRetain;
}

// The first match wins, so a rule with CharacterHexValue ignores its flags. CharName is literal
// text for Append, AppendBefore and the fallback, but a hexadecimal code for AppendFirst and
// AppendStart.
std::string ReplacementOf(const CharacterAttributesHindi& rule) {
    if (!rule.CharacterHexValue.empty()) return Coded(rule.CharacterHexValue);
    if (rule.Append) return rule.CharName + Coded(rule.CharacterHexValue2);
    if (rule.AppendBefore) return Coded(rule.CharacterHexValue2) + rule.CharName;
    if (rule.AppendFirst) return AppendFirstReplacement(rule);
    if (rule.AppendStart) return Coded(rule.CharName) + rule.CharRetain + Coded(rule.CharacterHexValue2);
    return rule.CharName;
}

} // namespace

std::string HindiCorrectorService::CorrectText(std::string text) const {
    for (const auto& [combination, replacement] : substitutions) {
        // The search resumes behind the inserted text, so a replacement may contain its own
        // combination: if "a" is replaced by "aa", the text "a" becomes "aa" and the search goes
        // on at position 2.
        for (auto at = text.find(combination); at != text.npos; at = text.find(combination, at + replacement.size())) {
            text.replace(at, combination.size(), replacement);
        }
    }
    return text;
}

void HindiCorrectorService::LoadAttributes() {
    if (Resources::Exists(RULE_FILE)) LoadRules(Resources::Read(RULE_FILE));
}

void HindiCorrectorService::LoadRules(std::string_view json) {
    std::vector<Substitution> loaded;
    for (const auto& rule : nlohmann::json::parse(json).get<std::vector<CharacterAttributesHindi>>()) {
        for (const std::string& combination : rule.CharacterCombinations) {
            // An empty combination would match at every position, and CorrectText would never
            // finish.
            if (!combination.empty()) loaded.push_back({combination, ReplacementOf(rule)});
        }
    }
    substitutions = std::move(loaded);
}

} // namespace Quorvex
