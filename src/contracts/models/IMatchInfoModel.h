#pragma once

#include "contracts/models/MatchInfo.h"

namespace Quorvex {

/// The online match in progress and the last one whose results were announced. Both survive a models reset.
class IMatchInfoModel {
public:
    virtual ~IMatchInfoModel() = default;

    MatchInfoPtr activeMatch;
    MatchInfoPtr lastCompletedMatch;
};

} // namespace Quorvex
