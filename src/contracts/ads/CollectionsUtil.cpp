/*
 * Translates between placements, reward types, names and analytics contexts by looking keys up in
 * constant tables. The lookups share one linear search that reports a miss as an empty optional,
 * and each public function then decides what a miss means: a marked-up key, an unknown value or no
 * value. Reading a placement from text is the exception, as it parses the enum's own names and
 * then refuses some of them. Nothing here changes at run time, so calls may come in any order.
 */
#include "contracts/ads/CollectionsUtil.h"
#include "wire/Items.h"

#include <algorithm>
#include <utility>

namespace Quorvex::CollectionsUtil {

namespace {

// Keys may share a context, as CPU and Multiplayer both give "in_game", so a context cannot be
// turned back into its state. A state without a row still yields usable text: "Foo" becomes
// "unknown_Foo".
constexpr std::pair<std::string_view, std::string_view> STATE_CONTEXTS[] = {
    {"Lobby", "lobby"},
    {"LimitReachedDlg", "games_limit"},
    {"ThemeSelectionDlg", "themes"},
    {"Settings", "settings"},
    {"Shop", "shop"},
    {"CPU", "in_game"},
    {"Inventory", "inventory"},
    {"LessonsView", "lessons"},
    {"Multiplayer", "in_game"},
    {"MultiplayerResultsDlg", "end_card"},
    {"RewardDailyLeague", "daily_league_reward"},
    {"RewardTournamentEnd", "championship_reward"},
    {"RewardSocialStarsLevelPromotion", "social_stars_levelup"},
    {"TournamentLeaderboard", "tournament_main"},
    {"RewardLeaguePromotion", "league_progression_rewards"},
};

// Whole keys are compared, not prefixes, so the similar names stay apart whatever the row order:
// "SpecialItemKeyPoints" gives rewarded_keys, "SpecialItemKeyPointsPopup" gives
// rewarded_keys_popup and "SpecialItemKeyPopup" gives popup_key. Keys taken from Wire::Item follow
// those constants if they change; the literals have to be kept in step by hand.
constexpr std::pair<std::string_view, AnalyticsContext> NAME_CONTEXTS[] = {
    {Wire::Item::RatingBooster, AnalyticsContext::ratingBooster},
    {Wire::Item::Hint, AnalyticsContext::hint},
    {Wire::Item::Key, AnalyticsContext::key},
    {Wire::Item::GemsBooster, AnalyticsContext::lucky_gem_booster},
    {"SpecialItemRatingBoosterPoints", AnalyticsContext::rewarded_rating_booster},
    {"SpecialItemHintPoints", AnalyticsContext::rewarded_hints},
    {"SpecialItemKeyPoints", AnalyticsContext::rewarded_keys},
    {"SpecialItemGemBoosterPoints", AnalyticsContext::rewarded_gem_booster},
    {"gems", AnalyticsContext::gems},
    {Wire::Item::Ticket, AnalyticsContext::ticket},
    {"SpecialItemTicketPoints", AnalyticsContext::rewarded_tickets},
    {"SpecialItemRatingBoosterPointsPopup", AnalyticsContext::rewarded_rating_booster_popup},
    {"SpecialItemHintPointsPopup", AnalyticsContext::rewarded_hints_popup},
    {"SpecialItemKeyPointsPopup", AnalyticsContext::rewarded_keys_popup},
    {"SpecialItemTicketPointsPopup", AnalyticsContext::rewarded_tickets_popup},
    {"SpecialItemRatingBoosterPopup", AnalyticsContext::popup_rating_booster},
    {"SpecialItemHintPopup", AnalyticsContext::popup_hint},
    {"SpecialItemKeyPopup", AnalyticsContext::popup_key},
    {"SpecialItemTicketPopup", AnalyticsContext::popup_ticket},
    {"LESSONS_VIEW", AnalyticsContext::lessons},
    {"TOPICS_VIEW", AnalyticsContext::lessons},
    {"FRIENDS", AnalyticsContext::friends},
    {"TOURNAMENT_LEADERBOARD_VIEW", AnalyticsContext::tournament_leaderboard},
    {"ARENA_VIEW", AnalyticsContext::tournament_main},
    {"SHOP", AnalyticsContext::shop},
    {"LOBBY", AnalyticsContext::games},
    {"coins", AnalyticsContext::coins},
    {"trophies2", AnalyticsContext::trophies},
};

// These are valid enum names that text input must not produce. A placement newly added to the enum
// can be read from text at once unless it is also listed here.
constexpr AdPlacements PLACEMENTS_NOT_READ_FROM_TEXT[] = {
    AdPlacements::Rewarded_collect_win_reward,     AdPlacements::Rewarded_collect_lose_reward,
    AdPlacements::Rewarded_coins_speed_chess,      AdPlacements::Rewarded_cpu_level,
    AdPlacements::Rewarded_unlock_lesson,          AdPlacements::Rewarded_reset_bet,
    AdPlacements::Rewarded_cpu_pregame_power_mode, AdPlacements::Rewarded_cpu_in_game_power_mode,
    AdPlacements::Rewarded_cpu_resume_power_mode,
};

// Several placements may earn the same reward: the coin purchase, banner and popup placements all
// give "coinPurchaseReward". Leaving a placement out is how it is marked as paying nothing, as
// with Rewarded_cpu_quest, so a new paying placement needs a row.
constexpr std::pair<AdPlacements, std::string_view> REWARD_TYPES[] = {
    {AdPlacements::Rewarded_coins_purchase, "coinPurchaseReward"},
    {AdPlacements::Rewarded_daily_reward, "dailyReward"},
    {AdPlacements::Rewarded_lobby_chest, "chestGemsReward"},
    {AdPlacements::Rewarded_coins_banner, "coinPurchaseReward"},
    {AdPlacements::Rewarded_coins_popup, "coinPurchaseReward"},
    {AdPlacements::Rewarded_powerplay, "powerPlayReward"},
    {AdPlacements::RV_rating_booster, "ratingBoosterReward"},
    {AdPlacements::Rewarded_analysis, "analysisReward"},
    {AdPlacements::Rewarded_coin_bet_return, "betCoinsReturn"},
    {AdPlacements::Rewarded_hot_air_balloon, "balloonRVRewards"},
    {AdPlacements::Rewarded_shop_coin_chest, "shopRvReward"},
    {AdPlacements::Rewarded_daily_challenge, "dailyEventContinue"},
    {AdPlacements::Rewarded_daily_challenge_power_mode, "powerPlayReward"},
    {AdPlacements::Rewarded_puzzle, "puzzleReward"},
    {AdPlacements::Rewarded_payday, "paydayReward"},
    {AdPlacements::Rewarded_emoji, "premiumEmoji"},
};

// Independent of the reward table: Rewarded_cpu_quest has a context here but no reward type. The
// three CPU power mode placements are refused when read from text, yet have rows for callers that
// pass the enum value itself. A placement without a row, such as Interstitial_pregame, is reported
// as unknown.
constexpr std::pair<AdPlacements, AnalyticsContext> AD_CONTEXTS[] = {
    {AdPlacements::Rewarded_coins_purchase, AnalyticsContext::rewarded_coins_spot_state_1},
    {AdPlacements::Rewarded_daily_reward, AnalyticsContext::rewarded_daily_doubler},
    {AdPlacements::Rewarded_lobby_chest, AnalyticsContext::rewarded_lobby_chest},
    {AdPlacements::Rewarded_coins_banner, AnalyticsContext::rewarded_out_of_coins_lobby_banner_popup},
    {AdPlacements::Rewarded_coins_popup, AnalyticsContext::rewarded_out_of_coins_lobby_popup},
    {AdPlacements::Rewarded_powerplay, AnalyticsContext::rewarded_power_mode},
    {AdPlacements::RV_rating_booster, AnalyticsContext::rewarded_rating_booster},
    {AdPlacements::Rewarded_cpu_pregame_power_mode, AnalyticsContext::rewarded_cpu_pregame_power_mode},
    {AdPlacements::Rewarded_cpu_in_game_power_mode, AnalyticsContext::rewarded_cpu_in_game_power_mode},
    {AdPlacements::Rewarded_cpu_resume_power_mode, AnalyticsContext::rewarded_cpu_resume_power_mode},
    {AdPlacements::Rewarded_analysis, AnalyticsContext::rewarded_analysis},
    {AdPlacements::Rewarded_coin_bet_return, AnalyticsContext::rewarded_coin_bet_return},
    {AdPlacements::Rewarded_coin_rv_3_boxes, AnalyticsContext::rewarded_coin_box_winner_bonus_rv},
    {AdPlacements::Rewarded_hot_air_balloon, AnalyticsContext::rewarded_hot_air_balloon},
    {AdPlacements::Rewarded_shop_coin_chest, AnalyticsContext::rewarded_shop_coin_chest},
    {AdPlacements::Rewarded_daily_challenge, AnalyticsContext::rewarded_daily_challenge},
    {AdPlacements::Rewarded_daily_challenge_power_mode, AnalyticsContext::rewarded_daily_challenge_power_mode},
    {AdPlacements::Rewarded_cpu_quest, AnalyticsContext::rewarded_cpu_quest},
    {AdPlacements::Rewarded_puzzle, AnalyticsContext::rewarded_puzzle},
    {AdPlacements::Rewarded_payday, AnalyticsContext::rewarded_payday},
    {AdPlacements::Rewarded_emoji, AnalyticsContext::rewarded_emoji},
    {AdPlacements::Interstitial_endgame, AnalyticsContext::interstitial_endgame},
    {AdPlacements::Interstitial_endgame_special, AnalyticsContext::interstitial_endgame_special},
};

// The first matching row wins, so a repeated key would hide the later row. Key is deduced from
// both the table and the argument, which must therefore have exactly the same type: a string
// literal has to become a string_view before the call. The value is returned as a copy.
template <class Key, class Value, std::size_t Size>
std::optional<Value> Find(const std::pair<Key, Value> (&table)[Size], Key key) {
    const auto row = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

} // namespace

std::string GetContextFromState(std::string_view state) {
    const auto context = Find(STATE_CONTEXTS, state);
    return context ? std::string(*context) : "unknown_" + std::string(state);
}

AnalyticsContext GetContextFromString(std::string_view context) {
    return Find(NAME_CONTEXTS, context).value_or(AnalyticsContext::unknown);
}

AdPlacements GetAdPlacementsIdFromString(std::string_view id) {
    const auto placement = ParseEnum<AdPlacements>(id);
    // The empty case is tested first because the second test dereferences the result.
    // "Rewarded_puzzle" passes both; "Rewarded_cpu_level" parses but is on the refused list and
    // ends as Unknown. The text "Unknown" gives the same result, so callers cannot tell it from a
    // refusal.
    if (!placement || std::ranges::count(PLACEMENTS_NOT_READ_FROM_TEXT, *placement) > 0) return AdPlacements::Unknown;
    return *placement;
}

std::optional<std::string> GetRewardTypeFromAdPlacement(AdPlacements id) {
    // The conversion is spelled out because a string is built from a string_view only explicitly.
    // An empty optional stays empty, so a missing row does not turn into an empty reward name.
    return std::optional<std::string>(Find(REWARD_TYPES, id));
}

AnalyticsContext GetAdContextFromAdPlacement(AdPlacements id) {
    return Find(AD_CONTEXTS, id).value_or(AnalyticsContext::unknown);
}

} // namespace Quorvex::CollectionsUtil
