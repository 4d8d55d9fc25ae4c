#pragma once

#include "server/World.h"

#include <optional>

namespace Quorvex::Server {

namespace MessageType {
inline constexpr char DailyReward[] = "RewardDailyLeague"; ///< Also the id of that message.
inline constexpr char LeaguePromotion[] = "RewardLeaguePromotion";
inline constexpr char TournamentEnd[] = "RewardTournamentEnd";
inline constexpr char StarLevel[] = "RewardSocialStarsLevelPromotion";
inline constexpr char Announcement[] = "Announcement";
} // namespace MessageType

/// Gives the message its id and time.
void Post(const World& world, Player& player, InboxMessage message);

/// The stored messages, the unread announcements and the daily reward, which is listed even before it is due.
std::vector<InboxMessage> InboxOf(const World& world, const Player& player);
Json ById(const std::vector<InboxMessage>& messages);
int CountDue(const World& world, const std::vector<InboxMessage>& messages);

/// Pays a message that is due, `times` over, and takes it away. Returns what was paid.
std::optional<Goods> Collect(const World& world, Player& player, const std::string& messageId, int times = 1);

} // namespace Quorvex::Server
