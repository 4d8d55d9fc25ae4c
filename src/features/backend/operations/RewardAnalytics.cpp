/*
 * Reports what the player gains as source events, each with a currency, an amount, an item type
 * and an item id. Claimed works from the reward type of a claim and Collected from an inbox
 * message, while MinutesGranted passes its values on. The ids are partly built from the player and
 * league models as they stand at the call, so the time of reporting matters.
 */
#include "features/backend/operations/RewardAnalytics.h"

#include "contracts/ads/CollectionsUtil.h"
#include "features/backend/operations/Goods.h"
#include "features/backend/records/LeagueNames.h"

#include <fmt/format.h>

namespace Quorvex {
namespace {

constexpr char VIDEO_POPUP[] = "rv_popup";

// Cuts the first occurrence wherever it stands and leaves other text alone: "rewarded_shop"
// becomes "shop". The argument is a copy, so the caller's text is untouched.
std::string WithoutRewardedPrefix(std::string context) {
    constexpr std::string_view PREFIX = "rewarded_";
    if (const auto at = context.find(PREFIX); at != std::string::npos) context.erase(at, PREFIX.size());
    return context;
}

} // namespace

// A reward type without a source, or a key that maps to no known context, is left out silently.
void RewardAnalytics::Claimed(const std::string& rewardType, const std::string& key, int amount) const {
    const std::optional<Source> source = SourceOfClaim(rewardType, key);
    const AnalyticsContext currency = CollectionsUtil::GetContextFromString(key);
    if (!source || currency == AnalyticsContext::unknown) return;
    analyticsService->ResourceEvent(ResourceFlowType::Source, ToString(currency), amount, source->itemType,
                                    source->itemId);
}

void RewardAnalytics::Collected(const InboxMessage& message, const std::string& key, int amount) const {
    analyticsService->ResourceEvent(ResourceFlowType::Source, ToString(CollectionsUtil::GetContextFromString(key)),
                                    amount, CollectionsUtil::GetContextFromState(message.type),
                                    ItemIdOfMessage(message, key));
}

void RewardAnalytics::MinutesGranted(std::int64_t minutes, const std::string& itemType,
                                     const std::string& itemId) const {
    analyticsService->ResourceEvent(ResourceFlowType::Source, "minutes", minutes, itemType, itemId);
}

std::optional<RewardAnalytics::Source> RewardAnalytics::SourceOfClaim(const std::string& rewardType,
                                                                      const std::string& key) const {
    // Rewards whose source depends on the type alone. The table is built once, on first use; those
    // that also need the key or a model are handled below it.
    static const std::map<std::string, Source> FIXED_SOURCES = {
        {"chestGemsReward", {VIDEO_POPUP, "lobby_chest"}},
        {"shopRvReward", {VIDEO_POPUP, "shop_coin_chest"}},
        {"balloonGems", {VIDEO_POPUP, "hot_air_balloon_gems"}},
        {"balloonCoins", {VIDEO_POPUP, "hot_air_balloon_coins"}},
        {"fortuneSpin", {"spin_fortune", "spin_fortune"}},
        {"freeSpin", {"spin_wheel", "spin_wheel"}},
        {"paydayReward", {VIDEO_POPUP, "payday_reward"}},
        {"betCoinsReturn", {VIDEO_POPUP, "coin_bet_return"}},
        {"puzzleReward", {"puzzle", "puzzle_completed"}},
    };
    if (FIXED_SOURCES.contains(rewardType)) return FIXED_SOURCES.at(rewardType);
    // Only gems carry the league; any key other than gems is reported as "double_coins".
    if (rewardType == "dailyReward")
        return Source{"daily_league_reward", key == GoodsKey::GEMS ? CurrentLeague() + "_double_gems" : "double_coins"};
    // Reads the ad context at this moment, so the claim has to be reported before another ad
    // changes it.
    if (rewardType == "coinPurchaseReward")
        return Source{VIDEO_POPUP, WithoutRewardedPrefix(ToString(playerModel->adContext))};
    // The key completes the id, so gems give "daily_challenge_gems".
    if (rewardType == "dailyEventReward") return Source{VIDEO_POPUP, "daily_challenge_" + key};
    return std::nullopt;
}

std::string RewardAnalytics::ItemIdOfMessage(const InboxMessage& message, const std::string& key) const {
    // Joins the rank from the message with the player's present league: rank 3 gives "rank3_" and
    // then the league's name.
    if (message.type == InboxMessageType::REWARD_TOURNAMENT_END)
        return fmt::format("rank{}_{}", message.rankCount, CurrentLeague());
    if (message.type == InboxMessageType::REWARD_DAILY_LEAGUE)
        return key == GoodsKey::GEMS ? CurrentLeague() + "_gems" : GoodsKey::COINS;
    // Uses the league named in the message, since the player's current one may differ by the time
    // it is collected.
    if (message.type == InboxMessageType::REWARD_LEAGUE_PROMOTION) return LeagueNameForAnalytics(message.league);
    if (message.type == InboxMessageType::REWARD_SOCIAL_STARS_LEVEL_PROMOTION)
        return fmt::format("social_level_{}", playerModel->lifeTimeStarsReceivedLevel);
    // Other message types are still reported by Collected, with an empty item id.
    return "";
}

// Goes through the same name conversion as the promotion message, so both spell a league alike.
std::string RewardAnalytics::CurrentLeague() const {
    return LeagueNameForAnalytics(leaguesModel->GetCurrentLeagueInfo().name);
}

} // namespace Quorvex
