/*
 * Gives each range filter the next column name, stores its value under that name and rewrites the
 * SQL filter to match.
 */
#include "backend-client/realtime/RoomSearch.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the old name
    // can't loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

Json DescribeRoomSearch(const MatchmakingSettings& settings, const OptionalText& sqlFilter) {
    Json properties = Json::object();
    std::vector<std::string> columns;
    std::string filter = sqlFilter.value_or("");
    const auto addColumns = [&](const auto& rangeFilters) {
        if (!rangeFilters) return;
        for (const auto& [name, value] : *rangeFilters) {
            // The size before the push is the index, and it runs on from ints to strings: two int
            // filters take C0 and C1, the first string filter C2.
            columns.push_back("C" + std::to_string(columns.size()));
            properties[columns.back()] = value;
            ReplaceAll(filter, name, columns.back());
        }
    };
    addColumns(settings.RangeFiltersInt);
    addColumns(settings.RangeFiltersString);
    // Plain filters keep their own names, and are used only when neither kind of range filter is
    // set.
    if (!settings.RangeFiltersInt && !settings.RangeFiltersString) RecordCodec::Write(properties, settings.Filters);

    Json search = {{"maxPlayers", settings.MaxPlayers},
                   {"playerTtl", settings.PlayerTTL},
                   {"roomTtl", settings.MatchTTL},
                   {"properties", properties},
                   {"lobbyProperties", settings.FiltersToShowInLobby.value_or(columns)}};
    if (sqlFilter) search["filter"] = filter;
    return search;
}

} // namespace VeltriaSDK
