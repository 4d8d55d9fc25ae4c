#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// Where in the game an ad is shown. The names travel as text, spelled as they are here.
QUORVEX_ENUM(AdPlacements, Rewarded_collect_win_reward, Rewarded_collect_lose_reward, Rewarded_daily_reward,
             Rewarded_lobby_chest, Rewarded_coins_purchase, Rewarded_coins_popup, Rewarded_coins_speed_chess,
             Rewarded_coins_banner, Rewarded_powerplay, Rewarded_cpu_level, Rewarded_unlock_lesson, Rewarded_analysis,
             Rewarded_reset_bet, Rewarded_cpu_pregame_power_mode, Rewarded_cpu_in_game_power_mode,
             Rewarded_cpu_resume_power_mode, RV_rating_booster, Rewarded_coin_bet_return, Rewarded_coin_rv_3_boxes,
             Rewarded_hot_air_balloon, Rewarded_shop_coin_chest, Rewarded_daily_challenge,
             Rewarded_daily_challenge_power_mode, Rewarded_cpu_quest, Rewarded_puzzle, Rewarded_payday, Rewarded_emoji,
             Interstitial_pregame, Interstitial_endgame, interstitial_in_game_cpu, interstitial_in_game_30_min,
             Interstitial_endgame_special, Banner, Unknown);

/// How an ad flow ended. Only FINISHED earns a reward.
QUORVEX_ENUM(AdsResult, FINISHED, BYPASS, FAILED, SKIPPED, NOT_AVAILABLE);

QUORVEX_ENUM(AdType, RewardedVideo, Interstitial, Promotion);

} // namespace Quorvex
