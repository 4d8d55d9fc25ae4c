/*
 * Pins down the names that enums turn into as text and the lookups between states, contexts and ad
 * placements. Most lookups answer unmatched input with an unknown value; the reward lookup answers
 * with an empty optional.
 */
#include "contracts/ads/CollectionsUtil.h"
#include "contracts/analytics/AnalyticsEventId.h"
#include "contracts/analytics/AnalyticsVocabulary.h"
#include "contracts/backend/BackendResult.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

using namespace CollectionsUtil;

// The texts are compared as they are sent, odd spellings such as "disconect" included, so
// correcting one in the enum breaks this test. The trailing underscore of friend_ only avoids the
// C++ keyword and is left out of the text.
TEST(Vocabulary, NumbersAndSentNamesSurviveGapsAndKeywords) {
    EXPECT_EQ(ToString(AnalyticsEventId{35}), "cpu_end_lvl_");
    EXPECT_EQ(ToString(AnalyticsEventId{54}), "ATT_shown");
    EXPECT_EQ(ToString(AnalyticsEventId{206}), "continue_witout_ads");
    EXPECT_EQ(ToString(AnalyticsContext{86}), "disconect");
    EXPECT_EQ(ToString(AnalyticsContext{178}), "spin_wheel_shown");
    EXPECT_EQ(ToString(AnalyticsContext::friend_), "friend");
    EXPECT_EQ(ToString(AnalyticsScreen{27}), "spot_coin_purchase_dlg");
    EXPECT_EQ(ToString(AdPlacements{33}), "Unknown");
    EXPECT_EQ(ToString(BackendResult{57}), "FETCH_SPIN_WHEEL_REWARDS_FAILED");
}

TEST(Vocabulary, ContextLookupsAreExactAndFallBackToUnknown) {
    EXPECT_EQ(GetContextFromState("Lobby"), "lobby");
    // Case matters, and the two lookups differ in it: this one knows "Lobby", the next one
    // "LOBBY". An unknown state keeps its own text behind the prefix.
    EXPECT_EQ(GetContextFromState("LOBBY"), "unknown_LOBBY");
    EXPECT_EQ(GetContextFromString("LOBBY"), AnalyticsContext::games);
    EXPECT_EQ(GetContextFromString("Lobby"), AnalyticsContext::unknown);
    EXPECT_EQ(GetAdContextFromAdPlacement(AdPlacements::Rewarded_powerplay), AnalyticsContext::rewarded_power_mode);
    EXPECT_EQ(GetAdContextFromAdPlacement(AdPlacements::Interstitial_pregame), AnalyticsContext::unknown);
}

TEST(Vocabulary, OnlySomePlacementsAreReadFromTextOrPaidFor) {
    EXPECT_EQ(GetAdPlacementsIdFromString("Banner"), AdPlacements::Banner);
    EXPECT_EQ(GetAdPlacementsIdFromString("Rewarded_coins_speed_chess"), AdPlacements::Unknown);
    EXPECT_EQ(GetAdPlacementsIdFromString("SpecialItemHintPoints"), AdPlacements::Unknown);
    EXPECT_EQ(GetRewardTypeFromAdPlacement(AdPlacements::Rewarded_coins_popup), "coinPurchaseReward");
    // No reward type is a valid answer, so callers have to handle the empty case.
    EXPECT_EQ(GetRewardTypeFromAdPlacement(AdPlacements::Rewarded_cpu_quest), std::nullopt);
}

} // namespace
} // namespace Quorvex
