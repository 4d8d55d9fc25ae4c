#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// Qualifies an analytics event. The names are sent as they are spelled here, so they must not be corrected.
QUORVEX_ENUM(AnalyticsContext, unknown, long_match, quick_match, computer_match, random_long_match, shop, gs_disconnect,
             internet_disconnect, internet_switch, in_game, not_in_game, bot_match, tenmin_match,
             return_from_background, cpu_match, matchmaking, onemin_match, thirtymin_match, threemin_match, ARM64, ARM,
             shown, clicked, rewarded, interstitial, interstitial_pregame, interstitial_endgame,
             interstitial_endgame_special, interstitial_rewarded_failed_replacement,
             interstitial_rewarded_capped_replacement, banner, interstitial_tournament_pregame,
             interstitial_tournament_endcard_continue, interstitial_in_game_cpu, interstitial_in_game_30_min,
             interstitial_in_game_classic, rewarded_daily_doubler, rewarded_lobby_chest,
             rewarded_out_of_coins_lobby_banner_popup, rewarded_out_of_coins_lobby_popup, rewarded_coins_spot_state_1,
             rewarded_power_mode, rewarded_rating_booster, rewarded_cpu_pregame_power_mode,
             rewarded_cpu_in_game_power_mode, rewarded_cpu_resume_power_mode, rewarded_analysis,
             rewarded_coin_bet_return, rewarded_coin_box_winner_bonus_rv, rewarded_hot_air_balloon,
             rewarded_shop_coin_chest, rewarded_daily_challenge, rewarded_daily_challenge_power_mode,
             rewarded_cpu_quest, rewarded_puzzle, rewarded_payday, rewarded_emoji, num_facebook_friends, won_checkmate,
             won_resign, lost_checkmate, lost_resign, draw_agreement, draw_stalemate, draw_insufficient_material,
             draw_fifty_move, draw_threefold_repetition, random, friend_, classic, cpu, start_attempt, success, failed,
             success_bot, accepted, rejected, cancelled, sent, clock = 82, draw, check_mate, resign, disconect,
             clock_bot_win, clock_player_win, check_mate_bot_win, check_mate_player_win, resign_bot_win,
             resign_player_win, declined, recently_played, friends, started, completed, unlocked, coach, move_meter,
             dlg_shown, choose_existing, take_new, rating_booster, lucky_gem_booster, hint, key, rewarded_hints,
             rewarded_keys, rewarded_gem_booster, rewarded_tickets, lobby_collect_rewards = 115, lobby_out_of_coins,
             lobby_update_banner = 119, ratingBooster = 121, gems, ticket, popup_rating_booster, popup_hint, popup_key,
             popup_ticket, rewarded_rating_booster_popup, rewarded_hints_popup, rewarded_keys_popup,
             rewarded_tickets_popup, inventory_nav, tournament_main, tournament_leaderboard, lessons, themes,
             cpu_pre_game_power_mode, cpu_in_game_power_mode, power_mode, coin_doubler, lesson, theme, coins,
             game_analysis, cpu_resume_game_power_mode, trophies = 147, main, end_game_card, tournaments_tab, lobby,
             inventory, games, arena, out_of_coins_pop_up = 172, out_of_coins_pop_up_closed, migration, first_session,
             regular_session, spin_wheel_locked, spin_wheel_shown);

} // namespace Quorvex
