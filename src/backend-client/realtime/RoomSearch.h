#pragma once

#include "backend-client/models/Rooms.h"

namespace VeltriaSDK {

/// The fields of a "findRoom" message. Range filters become the lobby's columns "C0", "C1"..., also in the filter.
Json DescribeRoomSearch(const MatchmakingSettings& settings, const OptionalText& sqlFilter);

} // namespace VeltriaSDK
