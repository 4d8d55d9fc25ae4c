#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/InboxMessage.h"
#include "core/Injector.h"

namespace Quorvex {

/// Reports where the goods that a player was granted came from.
class RewardAnalytics {
public:
    /// Reports nothing for a reward type or a key that analytics do not follow.
    void Claimed(const std::string& rewardType, const std::string& key, int amount) const;
    void Collected(const InboxMessage& message, const std::string& key, int amount) const;
    void MinutesGranted(std::int64_t minutes, const std::string& itemType, const std::string& itemId) const;

private:
    struct Source {
        std::string itemType;
        std::string itemId;
    };

    std::optional<Source> SourceOfClaim(const std::string& rewardType, const std::string& key) const;
    std::string ItemIdOfMessage(const InboxMessage& message, const std::string& key) const;
    std::string CurrentLeague() const;

    Inject<IAnalyticsService> analyticsService;
    Inject<IPlayerModel> playerModel;
    Inject<ILeaguesModel> leaguesModel;
};

} // namespace Quorvex
