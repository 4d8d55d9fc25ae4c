#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// Names the value of an event.
QUORVEX_ENUM(AnalyticsParameter, is_ranked, item_id, count, level_difficulty, elo, internal_matchmaking_elo,
             bot_difficulty, duration, theme_name, fb_logged_in, is_bot, context, day, seconds, num_facebook_friends,
             gems, tickets, rating_boosters, hints, keys, coins);

/// The screens of screen-visit events.
QUORVEX_ENUM(AnalyticsScreen, lobby, profile, friends, shop, themes, coins, powerups, quick_match, computer_match,
             long_match, rate_dialog, spot_purchase_safe_move, spot_purchase_hint, spot_purchase_hindsight,
             spot_purchase_move_meter, spot_purchase_coach, skill_level_dlg, theme_selection_dlg, show_settings = 19,
             manage_blocked_friends = 21, lessons_videos, lessons_topics, lessons_play, inventory,
             spot_coin_purchase_dlg = 27, arena, tournament_leaderboard, inbox, league_perks, spot_inventory_dlg);

/// Whether the player gains (Source) or spends (Sink) a currency.
QUORVEX_ENUM(ResourceFlowType, Undefined, Source, Sink);

} // namespace Quorvex
