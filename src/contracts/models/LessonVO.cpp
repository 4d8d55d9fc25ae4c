/*
 * Maps a lesson topic's title to the key of its icon picture through one fixed table, matched by
 * exact, case-sensitive text.
 */
#include "contracts/models/LessonVO.h"

namespace Quorvex {

std::string GetLessonKey(std::string_view topicTitle) {
    static constexpr std::pair<std::string_view, const char*> KEYS[] = {
        {"How to Play", "PieceMovement"},       {"Tactics", "Tactics"},
        {"Advanced Openings", "AdvOpening"},    {"Building an Opening Strategy", "BuildOpeningStrategy"},
        {"Advanced Tactics", "AdvTactics"},     {"Ending the Game", "ChangeTheme"},
        {"Advanced Scenarios", "AdvScenarios"}, {"Checkmating your Opponent", "CheckMatingOppo"},
    };
    for (const auto& [title, key] : KEYS) {
        if (title == topicTitle) return key;
    }
    return {};
}

Picture GetTopicIcon(std::string_view topicTitle) {
    const std::string key = GetLessonKey(topicTitle);
    // An empty key must stop here, or the path would become "topics/Icon"; the title "Tactics"
    // gives "topics/TacticsIcon".
    return key.empty() ? Picture() : Picture("topics/" + key + "Icon");
}

} // namespace Quorvex
