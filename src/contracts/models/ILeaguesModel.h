#pragma once

#include "utils/OrderedDictionary.h"

#include <string>

namespace Quorvex {

/// One league's threshold and perks.
struct League {
    std::string name;
    int qualifyTrophies = 0;
    OrderedDictionary<std::string, int> dailyReward; ///< "gems", then "coins".
    int winTrophies = 0;
    int lossTrophies = 0; ///< As a positive count.
};

/// The league table of the title data. It survives a models reset.
class ILeaguesModel {
public:
    virtual ~ILeaguesModel() = default;

    OrderedDictionary<std::string, League> leagues; ///< By number as decimal text, contiguous from "0".

    virtual League GetCurrentLeagueInfo() const = 0;
    /// An empty record for a number that the table lacks.
    virtual League GetLeagueInfo(int league) const = 0;
};

} // namespace Quorvex
