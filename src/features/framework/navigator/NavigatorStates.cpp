/*
 * Holds the fixed table that ties each navigator state to how it is presented, the view it shows
 * and the event that opens it, and looks rows up by any of those three keys. Navigator asks InfoOf
 * for the current state's row on every render and takes from it whether to trim the view stack,
 * put a dialog on top or leave the views alone. The lookups share one search, which throws on a
 * key without a row, so a state has to be listed here before it can be entered.
 */
#include "features/framework/navigator/NavigatorStates.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvex {
namespace {

using enum NavigatorEvent;
using enum Presentation;
using V = NavigatorViewId;

// Columns are state, presentation, view and opening event. Screen hides the views stacked above
// it, or all of them if it is not in the stack yet; Dialog goes on top of what shows; Nothing
// makes Render return before it touches the stack or the history. No state, view or event may
// occur twice, because a lookup stops at the first match and would never reach the later row.
// Views need their V prefix, since names such as NONE and SHOW_MAINTENANCE_SCREEN exist among the
// events too. State names do not always match their views: RewardDlg shows REWARD_DLG_V2, while
// REWARD_DLG belongs to RewardDlgView.
constexpr StateInfo STATES[] = {
    {NS::Start, Nothing, V::NONE, NONE},
    {NS::Splash, Screen, V::SPLASH, SHOW_SPLASH},
    {NS::Update, Screen, V::UPDATE, SHOW_UPDATE},
    {NS::Maintenance, Dialog, V::SHOW_MAINTENANCE_SCREEN, SHOW_MAINTENANCE_SCREEN},
    // Between a session and the next: the reconnecting popup covers whatever shows until the lobby trims it away.
    {NS::Reconnecting, Nothing, V::RECONNECTING, SHOW_RECONNECTING},
    {NS::HardStop, Screen, V::HARD_STOP, SHOW_HARD_STOP},
    {NS::SkillLevelDlg, Dialog, V::SKILL_LEVEL_DLG, SHOW_SKILL_LEVEL_DLG},
    {NS::GDPRDlg, Dialog, V::GDPR_DLG, SHOW_GDPR_DLG},
    {NS::NotificationPermission, Dialog, V::NOTIFICATION_PERMISSION_DLG, SHOW_NOTIFICATION_PERMISSION_DLG},
    {NS::LoginDlg, Dialog, V::LOGIN_DLG, SHOW_LOGIN_DLG},
    {NS::ConnectDlg, Dialog, V::CONNECT_DLG, SHOW_CONNECT_DLG},
    {NS::RateAppDlg, Dialog, V::RATE_APP_DLG, SHOW_RATE_APP_DLG},
    {NS::ConfirmDlg, Dialog, V::CONFIRM_DLG, SHOW_CONFIRM_DLG},
    {NS::Lobby, Screen, V::LOBBY, SHOW_LOBBY},
    {NS::CPU, Screen, V::CPU, SHOW_CPU},
    {NS::CPUExitDlg, Dialog, V::CPU_EXIT_DLG, SHOW_CPU_EXIT_DLG},
    {NS::CPUInfoDlg, Dialog, V::CPU_INFO_DLG, SHOW_CPU_INFO_DLG},
    {NS::CPUPowerplay, Dialog, V::CPU_POWER_PLAY, SHOW_CPU_POWER_PLAY},
    {NS::CPUPowerMode, Dialog, V::CPU_POWER_MODE, SHOW_CPU_POWER_MODE},
    {NS::CPUPromo, Dialog, V::CPU_PROMO_DLG, SHOW_CPU_PROMO_DLG},
    {NS::CPUSafeMoveDlg, Dialog, V::CPU_SAFE_MOVE_DLG, SHOW_CPU_SAFE_MOVE_DLG},
    {NS::CPUResultsDlg, Dialog, V::CPU_RESULTS_DLG, SHOW_CPU_RESULTS_DLG},
    {NS::CPUResultsMirrorDlg, Dialog, V::CPU_RESULTS_MIRROR_DLG, SHOW_CPU_RESULTS_MIRROR_DLG},
    {NS::CPURVVictoryDlg, Dialog, V::CPU_RV_VICTORY_DLG, SHOW_CPU_RV_VICTORY_DLG},
    {NS::CPURVNonVictoryDlg, Dialog, V::CPU_RV_NON_VICTORY_DLG, SHOW_CPU_RV_NON_VICTORY_DLG},
    {NS::StartCPUGame, Dialog, V::START_CPU_GAME_DLG, SHOW_START_CPU_GAME_DLG},
    {NS::Onboarding, Dialog, V::ONBOARDING, SHOW_ONBOARDING},
    {NS::OnboardingRewardDlg, Dialog, V::ONBOARDING_REWARD_DLG, SHOW_ONBOARDING_REWARD_DLG},
    {NS::WarmupPuzzleResultDlg, Dialog, V::WARMUP_PUZZLE_RESULT_DLG, SHOW_WARMUP_PUZZLE_RESULT_DLG},
    {NS::Multiplayer, Screen, V::MULTIPLAYER, SHOW_MULTIPLAYER},
    {NS::MultiplayerFindDlg, Dialog, V::MULTIPLAYER_FIND_DLG, SHOW_MULTIPLAYER_FIND_DLG},
    {NS::MultiplayerAcceptDlg, Dialog, V::MULTIPLAYER_ACCEPT_DLG, SHOW_MULTIPLAYER_ACCEPT_DLG},
    {NS::MultiplayerExitDlg, Dialog, V::MULTIPLAYER_EXIT_DLG, SHOW_MULTIPLAYER_EXIT_DLG},
    {NS::MultiplayerChatDlg, Dialog, V::MULTIPLAYER_CHAT_DLG, SHOW_MULTIPLAYER_CHAT_DLG},
    {NS::MultiplayerInfoDlg, Dialog, V::MULTIPLAYER_INFO_DLG, SHOW_MULTIPLAYER_INFO_DLG},
    {NS::MultiplayerPromo, Dialog, V::MULTIPLAYER_PROMO_DLG, SHOW_MULTIPLAYER_PROMO_DLG},
    {NS::MultiplayerSafeMoveDlg, Dialog, V::MULTIPLAYER_SAFE_MOVE_DLG, SHOW_MULTIPLAYER_SAFE_MOVE_DLG},
    {NS::MultiplayerFiftyMoveDrawDlg, Dialog, V::MULTIPLAYER_FIFTY_MOVE_DRAW_DLG, SHOW_MULTIPLAYER_FIFTY_MOVE_DRAW_DLG},
    {NS::MultiplayerThreeFoldRepeatDrawDlg, Dialog, V::MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG,
     SHOW_MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG},
    {NS::MultiplayerResultsDlg, Dialog, V::MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_RESULTS_DLG},
    {NS::MultiplayerRewardsDlg, Dialog, V::MULTIPLAYER_REWARDS_DLG, SHOW_MULTIPLAYER_REWARDS_DLG},
    {NS::LoseCheerupDlg, Dialog, V::LOSE_CHEERUP_DLG, SHOW_LOSE_CHEERUP_DLG},
    {NS::MultiplayerCollectWinBonusRewardDlg, Dialog, V::MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG,
     SHOW_MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG},
    {NS::MultiplayerDefeatClaimRewardDlg, Dialog, V::MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG,
     SHOW_MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG},
    {NS::MultiplayerDefeatCollectRewardDlg, Dialog, V::MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG,
     SHOW_MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG},
    {NS::MultiplayerGameAnalysis, Dialog, V::MULTIPLAYER_GAME_ANALYSIS, SHOW_MULTIPLAYER_GAME_ANALYSIS},
    {NS::BuyGameAanalysisView, Dialog, V::BUY_GAME_ANALYSIS_DLG, SHOW_GAME_BUY_ANALYSIS_DLG},
    {NS::GameAnalyzingDlg, Dialog, V::GAME_ANALYZING_DLG, SHOW_GAME_ANALYZING_DLG},
    {NS::SelectTimeMode, Dialog, V::SELECT_TIME_MODE, SHOW_SELECT_TIME_MODE},
    {NS::StartGameDlg, Dialog, V::START_GAME_DLG, SHOW_START_GAME_DLG},
    {NS::QuickStart, Dialog, V::QUICKSTART_DLG, SHOW_QUICKSTART_DLG},
    {NS::Friends, Screen, V::FRIENDS, SHOW_FRIENDS},
    {NS::ManageBlockedFriends, Screen, V::MANAGE_BLOCKED_FRIENDS, SHOW_MANAGE_BLOCKED_FRIENDS},
    {NS::Chat, Dialog, V::CHAT, SHOW_CHAT},
    {NS::ProfileDlg, Dialog, V::PROFILE_DLG, SHOW_PROFILE_DLG},
    {NS::Stats, Screen, V::STATS, SHOW_STATS},
    {NS::ChangePhotoDlg, Dialog, V::CHANGE_PHOTO_DLG, SHOW_CHANGE_PHOTO_DLG},
    {NS::ShareDlg, Dialog, V::SHARE_SCREEN_DIALOG, SHOW_SHARE_SCREEN_DLG},
    {NS::FindFriendsDlg, Dialog, V::FIND_YOUR_FRIEND_DLG, SHOW_FIND_YOUR_FRIEND_DLG},
    {NS::InviteDlg, Dialog, V::INVITE_DLG, SHOW_INVITE_DLG},
    {NS::RemoveFriendDlg, Dialog, V::REMOVE_FRIEND_DLG, SHOW_REMOVE_FRIEND_DLG},
    {NS::LimitReachedDlg, Dialog, V::CREATE_MATCH_LIMIT_REACHED_DIALOG, CREATE_MATCH_LIMIT_REACHED_DIALOG},
    {NS::SelectMoodDlg, Dialog, V::SELECT_MOOD_DLG, SHOW_SELECT_MOOD_DLG},
    {NS::SocialConnectionDlg, Dialog, V::SOCIAL_CONNECTION_DLG, SHOW_SOCIAL_CONNECTION_DLG},
    {NS::SocialStarsLevelUpDlg, Dialog, V::SOCIAL_STARS_LEVEL_UP_DLG, SHOW_SOCIAL_STARS_LEVEL_UP_DLG},
    {NS::ArenaView, Screen, V::ARENA_VIEW, SHOW_ARENA},
    {NS::TournamentLeaderboard, Screen, V::TOURNAMENT_LEADERBOARD_VIEW, SHOW_TOURNAMENT_LEADERBOARDS},
    {NS::TournamentOverDlg, Dialog, V::TOURNAMENT_OVER_DLG, SHOW_TOURNAMENT_OVER_DLG},
    {NS::ChestInfoDlgView, Dialog, V::CHEST_INFO_DLG, SHOW_CHEST_INFO_DLG},
    {NS::LeaguePerksView, Screen, V::LEAGUE_PERKS_VIEW, SHOW_LEAGUE_PERKS_VIEW},
    {NS::LeaguePromotionDlg, Dialog, V::LEAGUE_PROMOTION_DLG, SHOW_LEAGUE_PROMOTION_DLG},
    {NS::LeaderboardView, Screen, V::LEADERBOARD_VIEW, SHOW_LEADERBOARD_VIEW},
    {NS::ChampionshipResultDlg, Dialog, V::CHAMPIONSHIP_RESULT_DLG, SHOW_CHAMPIONSHIP_RESULT_DLG},
    {NS::ChampionshipNewRankDlg, Dialog, V::CHAMPIONSHIP_NEW_RANK_DLG, SHOW_CHAMPIONSHIP_NEW_RANK_DLG},
    {NS::CareerProgessionDlg, Dialog, V::CAREER_PROGRESSION_DLG, SHOW_CAREER_PROGRESSION_DLG},
    {NS::DailyEventsUnlockDlg, Dialog, V::DAILY_EVENTS_UNLOCK_DLG, SHOW_DAILY_EVENTS_UNLOCK_DLG},
    {NS::DailyChallengeWinStreakDlg, Dialog, V::DAILY_EVENT_DLG, SHOW_DAILY_EVENT_DLG},
    {NS::DailyChallengeWinStreakRulesDlg, Dialog, V::DAILY_EVENT_RULES_DLG, SHOW_DAILY_EVENT_RULES_DLG},
    {NS::RewardDlg, Dialog, V::REWARD_DLG_V2, SHOW_REWARD_DLG_V2},
    {NS::RewardDlgView, Dialog, V::REWARD_DLG, SHOW_REWARD_DLG},
    {NS::DailyRewardDlg, Dialog, V::DAILY_REWARD_DLG, SHOW_DAILY_REWARD_DLG},
    {NS::WelcomeGiftReward, Dialog, V::WELCOME_GIFT_REWARD_DLG, SHOW_WELCOME_GIFT_REWARD_DLG},
    {NS::PaydayRewardDlg, Dialog, V::PAYDAY_REWARD_DLG, SHOW_PAYDAY_REWARD_DLG},
    {NS::SkinAnnouncementDlg, Dialog, V::NEW_SKIN_ANNOUNCEMENT_DLG, SHOW_NEW_SKIN_ANNOUNCEMENT_DLG},
    {NS::AnnouncementDlg, Dialog, V::ANNOUNCEMENT_DLG, SHOW_ANNOUNCEMENT_DLG},
    {NS::NewUpdateAnnouncementDlg, Dialog, V::NEW_UPDATE_ANNOUNCEMENT_DLG, SHOW_NEW_UPDATE_ANNOUNCEMENT_DLG},
    {NS::EarnRewardsDlg, Dialog, V::EARN_REWARDS_DLG, SHOW_EARN_REWARDS_DLG},
    {NS::RVRetryDlg, Dialog, V::RV_RETRY_DLG, SHOW_RV_RETRY_DLG},
    {NS::AdSkippedDlg, Dialog, V::AD_SKIPPED_DLG, SHOW_AD_SKIPPED_DLG},
    {NS::FloatingHotChestOnboardingDlg, Dialog, V::FLOATING_HOTCHEST_ONBOARDING_DLG,
     SHOW_FLOATING_HOTCHEST_ONBOARDING_DLG},
    {NS::FloatingHotChestSelectRewardDlg, Dialog, V::FLOATING_HOTCHEST_SELECT_REWARD_DLG,
     SHOW_FLOATING_HOTCHEST_SELECT_REWARD_DLG},
    {NS::SpinWheelDlg, Dialog, V::SPIN_WHEEL_DLG, SHOW_SPIN_WHEEL_DLG},
    {NS::SpinWheelRewardDlg, Dialog, V::SPIN_WHEEL_REWARD_DLG, SHOW_SPIN_WHEEL_REWARD_DLG},
    {NS::SpinWheelUnlockDlg, Dialog, V::SPIN_WHEEL_UNLOCK_DLG, SHOW_SPIN_WHEEL_UNLOCK_DLG},
    {NS::Shop, Screen, V::SHOP, SHOW_SHOP},
    {NS::Inventory, Screen, V::INVENTORY, SHOW_INVENTORY},
    {NS::PurchaseSuccessDlg, Dialog, V::PURCHASE_SUCCESS_DLG, SHOW_PURCHASE_SUCCESS_DLG},
    {NS::InboxView, Screen, V::INBOX_VIEW, SHOW_INBOX},
    {NS::SpotCoinPurchaseDlg, Dialog, V::SPOT_COIN_PURCHASE_DLG, SHOW_SPOT_COIN_PURCHASE},
    {NS::SpotInventory, Dialog, V::SPOT_INVENTORY_DLG, SHOW_SPOT_INVENTORY},
    {NS::ThemeSelectionDlg, Dialog, V::THEME_SELECTION, SHOW_THEME_SELECTION_DLG},
    {NS::LessonsView, Screen, V::LESSONS_VIEW, SHOW_LESSONS_VIEW},
    {NS::LessonTopics, Screen, V::TOPICS_VIEW, SHOW_TOPICS_VIEW},
    {NS::LessonVideo, Screen, V::LESSON_VIDEO, SHOW_LESSON_VIDEO},
    {NS::Settings, Screen, V::SETTINGS, SHOW_SETTINGS},
    {NS::LanguageSelectionDlg, Dialog, V::SELECT_LANGUAGE_DLG, SHOW_SELECT_LANGUAGE_DLG},
    {NS::SupportView, Screen, V::SUPPORT_VIEW, SHOW_SUPPORT_VIEW},
};

// One search for all three keys: `column` is a pointer to the StateInfo member to compare, and its
// type must agree with that of `key`, so a view cannot be looked up among the events by mistake.
// Each key type needs a ToString for the error text. The search is linear, which makes the order
// of the rows irrelevant to the result as long as keys stay unique.
template <class Key>
const StateInfo& Find(Key StateInfo::* column, Key key) {
    // The column serves as the projection: for the key SHOW_CPU and the column openedBy, each
    // row's openedBy is compared until the NS::CPU row matches.
    const auto* state = std::ranges::find(STATES, key, column);
    // A missing row is an error in the table or in the caller, so it throws and names the key
    // instead of returning a default state that the navigator would then enter.
    if (state == std::end(STATES)) {
        throw std::out_of_range("No navigator state for " + ToString(key));
    }
    // The reference points into the constant table, so it stays valid for the whole run and
    // callers may keep it.
    return *state;
}

} // namespace

// A view of the table itself, without a copy, in the order of the rows; the first is Start, which
// has neither a view nor an opening event, so code that walks the states has to expect NONE in
// both columns.
std::span<const StateInfo> AllStates() {
    return STATES;
}

// Navigator relies on this for every state it renders and for the view that HideOwnView closes.
// InfoOf(NS::Lobby), for one, gives Screen, V::LOBBY and SHOW_LOBBY.
const StateInfo& InfoOf(NS state) {
    return Find(&StateInfo::state, state);
}

// The reverse of InfoOf by view. It finds Reconnecting from V::RECONNECTING as well, although
// Render does not show that view itself, and NONE gives Start.
NS StateShowing(NavigatorViewId view) {
    return Find(&StateInfo::view, view).state;
}

// Tells which state an event is meant to open, whatever the current state; whether the event leads
// there from a given state is up to the transition table. Events that open nothing, such as ESCAPE
// or IGNORE, have no row here and throw, so they must be sorted out before the call. NONE does not
// throw but gives Start.
NS StateOpenedBy(NavigatorEvent event) {
    return Find(&StateInfo::openedBy, event).state;
}

} // namespace Quorvex
