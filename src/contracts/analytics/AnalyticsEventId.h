#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// The analytics events. The names are sent as they are spelled here, so they must not be corrected.
QUORVEX_ENUM(AnalyticsEventId, reconnection_shown, gs_disconneced, gs_call_fail, gs_disconnected_unique,
             internet_warning_on_splash, disconnection_time, app_quit_during_disconnected, target_architecture,
             ad_user_requested, ad_not_available, ad_available, ad_shown, ad_failed, ad_player_shutdown, ad_cap_reached,
             ad_skipped, ad_clicked, ad_completed, ad_opportunity, crosspromo, launch, ad_displayed, video_started,
             video_finished, game_started, game_finished, continuous_play, focus_lost, cross_promo_clicked,
             refresh_community, remove_strip_clicked, chat, session_facebook, session_apple_id, session_guest,
             cpu_end_lvl_, match_find, offer_draw, elo = 43, internal_matchmaking_elo, match_end,
             terms_and_conditions_shown, terms_and_conditions_shown_2, terms_and_conditions_accepted,
             terms_and_conditions_accepted_2, gdpr, gdpr_player_interaction, pre_permission, pre_permission_interaction,
             ATT_shown, ATT_interaction, drop_off_area_shown, drop_off_area_interaction,
             notification_permission_dialogue, notification_permission_dialogue_custom, install_game_count,
             install_game_fav_mode, power_ups_used, booster_used, all_lessons_complete, upload_picture,
             inventory_rewarded_video_watched, banner_shown, banner_clicked, banner_purchased, booster_shown,
             shop_purchase, inventory_source = 74, items_owned, key_obtained_rv, key_obtained_gem, resource_used,
             resource_via_gems, resource_via_videos, resource_via_free, resource_via_bundle, coin_popup_purchase,
             gems_used, bet_increment_used, bet_increment_default, free_game_analysis_used, rv_used, consumable_used,
             piggy_bank_filled_timeframe = 92, inbox_visits = 94, inbox_tournament_reward_collected,
             inbox_daily_league_reward_collected, tap_tier_info = 98, start_tournament, tap_notification,
             tournament_start_location, championship_finish_rank, current_league, engaged_finish_rank, trophies_earned,
             tournament_first_game_start_location, championship_coins_by_rank, league_lifecycle, navigation_clicked,
             sign_in_dlg_shown = 115, sign_in_dlg_interaction, welcome_popup_shown = 118, welcome_popup_interaction,
             lobby_visit, time_control_popup_shown, career_game_begun, career_game_ended, cpu_game_popup_shown,
             cpu_game_begun, cpu_game_ended, game_analysis_screen_shown, championship_popup, return_to_lobby,
             game_begun, match_played_against, onboarding_splash, onboarding_welcome_dialog, onboarding_play_tapped,
             onboarding_game_started, onboarding_hint_used, onboarding_game_result_dialog,
             onboarding_result_continue_tapped, onboarding_welcome_gift_dialog, onboarding_lobby_return,
             onboarding_next_game_play_tapped, onboarding_next_game_start_tapped, onboarding_next_game_started,
             onboarding_next_game_started_pvp, onboarding_next_game_started_bot, onboarding_next_game_result,
             onboarding_next_game_result_dialog_pvp, onboarding_next_game_result_dialog_bot,
             onboarding_launch_service_authenticated, onboarding_launch_realtime_connected,
             onboarding_launch_shop_fetched, onboarding_launch_getmetadata_requested,
             onboarding_launch_getmetadata_received, onboarding_launch_getmetadata_processed,
             onboarding_getmetadata_processing_started, onboarding_launch_bar_full = 158, load_time,
             load_time_first_session, daily_challenge, daily_challenge_finish, session_detect_language,
             out_of_coins_popup_closed, announcement, new_skin_announcement, load_time_0_to_5, load_time_5_to_10,
             load_time_10_to_15, load_time_15_to_20, load_time_20_to_30, load_time_30_to_45, load_time_greater_than_45,
             social_star_received, social_star_sent, onboarding_tutorial_welcome, onboarding_tutorial_step1,
             onboarding_tutorial_step2, onboarding_tutorial_step3, onboarding_tutorial_step4, onboarding_tutorial_step5,
             onboarding_tutorial_finish, onboarding_tutorial_result_glass, onboarding_tutorial_result_gift_tap,
             onboarding_chess_set_tap, gift_chess_set_dark_selected, gift_chess_set_wood_selected,
             onboarding_chess_set_to_lobby, onboarding_skipped, onboarding_force_skipped, lobby_wheel_icon_tapped,
             lobby_wheel_spin_wheel_spin_button_tapped, lobby_wheel_spin_wheel_prize_collected,
             warmup_puzzle_completed = 197, warmup_puzzle_hint_used, warmup_puzzle_solve_time, dp_emoji_dlg_shown,
             dp_emoji_selected, play_blitz, play_career, blitz_ad_event, career_ad_event, continue_witout_ads);

} // namespace Quorvex
