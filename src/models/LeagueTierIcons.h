#pragma once

#include "contracts/models/LeagueAsset.h"

namespace Quorvex {

/// The looks of the league with this number, or null.
const LeagueAsset* FindLeagueAsset(const std::string& typeID);

} // namespace Quorvex
