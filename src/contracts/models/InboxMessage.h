#pragma once

#include "utils/OrderedDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvex {

/// The values of InboxMessage::type.
namespace InboxMessageType {
inline constexpr char REWARD_TOURNAMENT_END[] = "RewardTournamentEnd";
inline constexpr char REWARD_LEAGUE_PROMOTION[] = "RewardLeaguePromotion";
inline constexpr char REWARD_SOCIAL_STARS_LEVEL_PROMOTION[] = "RewardSocialStarsLevelPromotion";
inline constexpr char REWARD_DAILY_LEAGUE[] = "RewardDailyLeague";
inline constexpr char NOTIFICATION_PERMISSION[] = "NotificationPermission";
inline constexpr char ANNOUNCEMENT[] = "Announcement";
} // namespace InboxMessageType

/// A reward or an announcement that waits for the player.
struct InboxMessage {
    std::string id;
    std::string type;
    bool isDaily = false;
    std::string heading;
    std::string subHeading;
    std::int64_t timeStamp = 0;
    std::string tournamentType;
    std::string tournamentId; ///< May be "unassigned".
    std::string chestType;
    std::string league;                          ///< The league's name.
    OrderedDictionary<std::string, int> rewards; ///< Short code to amount.
    int trophiesCount = 0;
    int rankCount = 0;
    std::int64_t startTime = 0; ///< The message is not offered before this.
};

using InboxMessagePtr = std::shared_ptr<InboxMessage>;
using InboxMessageMap = OrderedDictionary<std::string, InboxMessagePtr>;

} // namespace Quorvex
