/*
 * Fills the table that says, for each navigator state, which events it answers, what runs on the
 * way and which state follows. The table is built once, on the first call of Transitions:
 * BuildTable gives the listed states their common rows, then runs the Add functions in turn. A
 * state's rows can come from several of these functions and pile up in call order, so a
 * conditional row has to stand before the unconditional one for the same event. Origins work
 * differently: those named anywhere in a state's rows compete, and the most recent in the history
 * wins, whatever their order.
 */
#include "features/framework/navigator/TransitionTable.h"

namespace Quorvex {
namespace {

using enum NavigatorEvent;
using enum Also;
using V = NavigatorViewId;

// clang-format off
void AddSystem(TransitionTable& table) {
    // Start, Splash, Update, Maintenance, GDPRDlg and Reconnecting get no ESCAPE row here or in
    // the later functions, so the back key has nothing to take in them.
    Rows(table, {NS::Start}).Opens({SHOW_SPLASH});
    Rows(table, {NS::Splash})
        .Opens({SHOW_UPDATE, SHOW_LOBBY, SHOW_CPU, SHOW_SKILL_LEVEL_DLG, SHOW_MAINTENANCE_SCREEN, SHOW_HARD_STOP});
    Rows(table, {NS::Update, NS::Maintenance, NS::GDPRDlg}).Opens({SHOW_LOBBY});
    Rows(table, {NS::Reconnecting}).Opens({SHOW_LOBBY, SHOW_CPU, SHOW_MULTIPLAYER});
    // The back key picks the default skill instead of naming a state. The row has no next, so the
    // dialog stays unless SelectDefaultSkill navigates.
    Rows(table, {NS::SkillLevelDlg}).Opens({SHOW_LOBBY}).Add({.event = ESCAPE, .also = SelectDefaultSkill});
    Rows(table, {NS::NotificationPermission}).Opens({SHOW_LOBBY}).BackTo({V::LOBBY});
    // There are two BackTo calls because the action applies to a whole call. A state presented as
    // a dialog hides nothing when it shows, so the way back to RATE_APP_DLG or
    // SPOT_COIN_PURCHASE_DLG hides this view explicitly. With LOBBY and then RATE_APP_DLG in the
    // history, the later one wins and HideOwnView runs.
    Rows(table, {NS::LoginDlg, NS::ConnectDlg})
        .Opens({SHOW_MAINTENANCE_SCREEN})
        .BackTo({V::LOBBY})
        .BackTo({V::RATE_APP_DLG, V::SPOT_COIN_PURCHASE_DLG}, HideOwnView);
    Rows(table, {NS::RateAppDlg})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX, SHOW_REWARD_DLG, SHOW_LOGIN_DLG,
                SHOW_REWARD_DLG_V2})
        .BackTo({V::LOBBY, V::FRIENDS});
    // The match breaks in here by condition, AfterOnlineGame, and not by origin, so it does not
    // matter which screen the dialog was opened from. The back key is not bound by that condition
    // and goes by the origins alone.
    Rows(table, {NS::ConfirmDlg})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX})
        .YieldsToMatch(std::nullopt, When::AfterOnlineGame)
        .BackTo({V::LOBBY, V::CPU, V::MULTIPLAYER, V::MANAGE_BLOCKED_FRIENDS, V::TOPICS_VIEW, V::LESSONS_VIEW, V::SHOP,
                 V::INVENTORY});
}

void AddLobby(TransitionTable& table) {
    // The row has no condition and comes before anything that AddSocial or AddStore adds for
    // Friends, Shop and Inventory, so an ESCAPE row added there would never be taken.
    Rows(table, {NS::Lobby, NS::Friends, NS::Shop, NS::Inventory}).Add({.event = ESCAPE, .also = SendToBackground});
    // An unblock from a profile over the lobby rebuilds the list of blocked players, which asks for its screen.
    Rows(table, {NS::Lobby}).Ignores({SHOW_MANAGE_BLOCKED_FRIENDS});
    // Splitting the events over several Opens calls is only grouping: the rows end up in one list,
    // and as they carry no condition, their order does not matter while an event appears once.
    Rows(table, {NS::Lobby})
        .Opens({SHOW_CPU, SHOW_START_CPU_GAME_DLG, SHOW_CPU_POWER_MODE, SHOW_MULTIPLAYER, SHOW_SELECT_TIME_MODE,
                SHOW_START_GAME_DLG, SHOW_QUICKSTART_DLG, CREATE_MATCH_LIMIT_REACHED_DIALOG})
        .Opens({SHOW_STATS, SHOW_FRIENDS, SHOW_PROFILE_DLG, SHOW_CHAT, SHOW_INVITE_DLG, SHOW_REMOVE_FRIEND_DLG,
                SHOW_SOCIAL_CONNECTION_DLG, SHOW_LOGIN_DLG, SHOW_CONNECT_DLG, SHOW_SOCIAL_STARS_LEVEL_UP_DLG,
                SHOW_SELECT_MOOD_DLG})
        .Opens({SHOW_ARENA, SHOW_TOURNAMENT_LEADERBOARDS, SHOW_LEAGUE_PERKS_VIEW, SHOW_LEADERBOARD_VIEW,
                SHOW_CHAMPIONSHIP_RESULT_DLG, SHOW_CHAMPIONSHIP_NEW_RANK_DLG, SHOW_LEAGUE_PROMOTION_DLG,
                SHOW_CAREER_PROGRESSION_DLG, SHOW_DAILY_EVENT_DLG, SHOW_DAILY_EVENT_RULES_DLG,
                SHOW_DAILY_EVENTS_UNLOCK_DLG})
        .Opens({SHOW_SHOP, SHOW_INVENTORY, SHOW_INBOX, SHOW_SPOT_COIN_PURCHASE, SHOW_THEME_SELECTION_DLG,
                SHOW_ANNOUNCEMENT_DLG, SHOW_NEW_SKIN_ANNOUNCEMENT_DLG, SHOW_NEW_UPDATE_ANNOUNCEMENT_DLG})
        .Opens({SHOW_REWARD_DLG, SHOW_REWARD_DLG_V2, SHOW_DAILY_REWARD_DLG, SHOW_WELCOME_GIFT_REWARD_DLG,
                SHOW_PAYDAY_REWARD_DLG, SHOW_ONBOARDING_REWARD_DLG, SHOW_EARN_REWARDS_DLG, SHOW_AD_SKIPPED_DLG,
                SHOW_RV_RETRY_DLG, SHOW_FLOATING_HOTCHEST_SELECT_REWARD_DLG, SHOW_FLOATING_HOTCHEST_ONBOARDING_DLG,
                SHOW_SPIN_WHEEL_DLG, SHOW_SPIN_WHEEL_REWARD_DLG, SHOW_SPIN_WHEEL_UNLOCK_DLG})
        .Opens({SHOW_LESSON_VIDEO, SHOW_TOPICS_VIEW, SHOW_LESSONS_VIEW})
        .Opens({SHOW_SETTINGS, SHOW_SUPPORT_VIEW, SHOW_RATE_APP_DLG, SHOW_CONFIRM_DLG, SHOW_GDPR_DLG,
                SHOW_NOTIFICATION_PERMISSION_DLG, SHOW_MAINTENANCE_SCREEN});
}

void AddComputerGame(TransitionTable& table) {
    // The ESCAPE rows are tried from the top. In onboarding the first one has neither action nor
    // next state, so the key is swallowed even while a game is in progress. A puzzle runs
    // LoadLobby, whose SHOW_LOBBY is opened above. A game in progress asks first, through
    // CPUExitDlg. Back has no condition, so it must come last and take what is left.
    Rows(table, {NS::CPU})
        .Opens({SHOW_LOBBY, SHOW_CPU_EXIT_DLG, SHOW_CPU_POWER_PLAY, SHOW_CPU_INFO_DLG, SHOW_CPU_RESULTS_DLG,
                SHOW_CPU_RESULTS_MIRROR_DLG, SHOW_CPU_RV_VICTORY_DLG, SHOW_CPU_RV_NON_VICTORY_DLG, SHOW_CPU_PROMO_DLG,
                SHOW_CPU_SAFE_MOVE_DLG, SHOW_SPOT_INVENTORY, SHOW_REWARD_DLG_V2, SHOW_ONBOARDING,
                SHOW_ONBOARDING_REWARD_DLG, SHOW_WARMUP_PUZZLE_RESULT_DLG})
        .Add({.event = ESCAPE, .when = When::Onboarding})
        .Add({.event = ESCAPE, .when = When::Puzzle, .also = LoadLobby})
        .Add({.event = ESCAPE, .when = When::CPUGameInProgress, .next = NS::CPUExitDlg})
        .Back(NS::CPUResultsDlg)
        // A challenge accepted from a notice does not take the player out of a game against the computer.
        .Ignores({SHOW_MULTIPLAYER, SHOW_MULTIPLAYER_FIND_DLG});
    Rows(table, {NS::CPUExitDlg}).Opens({SHOW_CPU, SHOW_LOBBY}).Back(NS::CPU);
    // Results asked for from here run ShowCPU before their dialog renders; the CPU state opens the
    // same dialog without that step.
    Rows(table, {NS::CPUInfoDlg, NS::CPUPowerplay})
        .Opens({SHOW_CPU})
        .Opens({SHOW_CPU_RESULTS_DLG}, ShowCPU)
        .Back(NS::CPU);
    Rows(table, {NS::CPUPowerMode}).Opens({SHOW_LOBBY, SHOW_CPU}).Back(NS::Lobby);
    // Neither state has an ESCAPE row, so the way back to the game is SHOW_CPU.
    Rows(table, {NS::CPUPromo, NS::CPUSafeMoveDlg}).Opens({SHOW_CPU});
    // Back leads to the board, and on the board, once no game is in progress, it leads here again:
    // after an ordinary game the key switches between the two. SHOW_LOBBY is the way out.
    Rows(table, {NS::CPUResultsDlg})
        .Opens({SHOW_CPU, SHOW_LOBBY, SHOW_CPU_RESULTS_MIRROR_DLG, SHOW_STATS})
        .Back(NS::CPU);
    // The mirror dialog and the two RV dialogs lead to one another. HideOwnView in both directions
    // keeps the one being left from staying up with the next.
    Rows(table, {NS::CPUResultsMirrorDlg})
        .Opens({SHOW_LOBBY, SHOW_CPU, SHOW_REWARD_DLG_V2, SHOW_ONBOARDING_REWARD_DLG})
        .Opens({SHOW_CPU_RV_VICTORY_DLG, SHOW_CPU_RV_NON_VICTORY_DLG}, HideOwnView);
    Rows(table, {NS::CPURVVictoryDlg, NS::CPURVNonVictoryDlg})
        .Opens({SHOW_CPU})
        .Opens({SHOW_CPU_RESULTS_MIRROR_DLG}, HideOwnView);
    // The next state is named directly, so it does not depend on what StateOpenedBy returns for
    // the event. The non-victory dialog has no such row and opens SHOW_REWARD_DLG_V2 instead.
    Rows(table, {NS::CPURVVictoryDlg}).Add({.event = SHOW_REWARD_DLG, .next = NS::RewardDlg});
    Rows(table, {NS::CPURVNonVictoryDlg}).Opens({SHOW_REWARD_DLG_V2});
    Rows(table, {NS::StartCPUGame}).Opens({SHOW_CPU}).BackTo({V::LOBBY});
    Rows(table, {NS::Onboarding}).Opens({SHOW_CPU}).Back(NS::CPU);
    Rows(table, {NS::OnboardingRewardDlg}).Opens({SHOW_LOBBY});
    Rows(table, {NS::WarmupPuzzleResultDlg}).Back(NS::CPU);
}

void AddOnlineGame(TransitionTable& table) {
    // Both origins can be in the history at once. After LOBBY, then DAILY_EVENT_DLG, then this
    // state, ESCAPE finds DAILY_EVENT_DLG the more recent, hides this view and returns to that
    // dialog. With LOBBY alone it goes to the lobby and HideOwnView does not run.
    Rows(table, {NS::SelectTimeMode})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_REWARD_DLG_V2})
        .BackTo({V::LOBBY})
        .BackTo({V::DAILY_EVENT_DLG}, HideOwnView);
    Rows(table, {NS::StartGameDlg}).Opens({SHOW_MULTIPLAYER}).BackTo({V::LOBBY, V::FRIENDS});
    Rows(table, {NS::QuickStart, NS::MultiplayerFindDlg, NS::MultiplayerAcceptDlg, NS::MultiplayerSafeMoveDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER});
    // An analysis bought on the board opens at once, without the analysing dialog (AnalyzingMediator).
    Rows(table, {NS::Multiplayer}).Ignores({SHOW_GAME_ANALYZING_DLG});
    // The exit event and ESCAPE both depend on the match. With a live match the exit event opens
    // the exit dialog; otherwise the second, unconditional row turns it into the results. For
    // ESCAPE, LiveLongMatch stands before LiveMatch so that a long match runs ExitLongMatch even
    // when both conditions hold; swapped, the exit dialog would win. With neither, the results
    // open.
    Rows(table, {NS::Multiplayer})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_FIND_DLG, SHOW_MULTIPLAYER_INFO_DLG,
                SHOW_MULTIPLAYER_PROMO_DLG, SHOW_MULTIPLAYER_FIFTY_MOVE_DRAW_DLG,
                SHOW_MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG, SHOW_MULTIPLAYER_ACCEPT_DLG, SHOW_MULTIPLAYER_CHAT_DLG,
                SHOW_MULTIPLAYER_SAFE_MOVE_DLG, SHOW_MULTIPLAYER_REWARDS_DLG, SHOW_MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG,
                SHOW_MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG, SHOW_MULTIPLAYER_GAME_ANALYSIS,
                SHOW_MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG, SHOW_FRIENDS, SHOW_PROFILE_DLG, SHOW_SHARE_SCREEN_DLG,
                SHOW_CHAT, SHOW_ARENA, SHOW_INBOX, SHOW_SPOT_INVENTORY, SHOW_CHAMPIONSHIP_NEW_RANK_DLG,
                SHOW_GAME_BUY_ANALYSIS_DLG, SHOW_SELECT_MOOD_DLG, SHOW_LOSE_CHEERUP_DLG})
        .Add({.event = SHOW_MULTIPLAYER_EXIT_DLG, .when = When::LiveMatch, .next = NS::MultiplayerExitDlg})
        .Add({.event = SHOW_MULTIPLAYER_EXIT_DLG, .next = NS::MultiplayerResultsDlg})
        .Add({.event = ESCAPE, .when = When::LiveLongMatch, .also = ExitLongMatch})
        .Add({.event = ESCAPE, .when = When::LiveMatch, .next = NS::MultiplayerExitDlg})
        .Back(NS::MultiplayerResultsDlg);
    // YieldsToMatch gets no arguments, so the history is not consulted: a result that arrives
    // during a chat runs ShowMultiplayer and opens its own state.
    Rows(table, {NS::MultiplayerExitDlg, NS::MultiplayerChatDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER})
        .YieldsToMatch()
        .Back(NS::Multiplayer);
    // Only the results and the rewards break in here. YieldsToMatch would also add the two draw
    // events, letting one draw dialog open from the other.
    Rows(table, {NS::MultiplayerInfoDlg, NS::MultiplayerPromo, NS::MultiplayerFiftyMoveDrawDlg,
                 NS::MultiplayerThreeFoldRepeatDrawDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER})
        .Opens({SHOW_MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_REWARDS_DLG}, ShowMultiplayer);
    Rows(table, {NS::MultiplayerInfoDlg}).Back(NS::Multiplayer);
    // Closing a draw dialog with the back key counts as turning the draw down. No next state is
    // named, so RejectDraw has to navigate or the dialog stays until another event. A Back row
    // placed before this one would skip the rejection.
    Rows(table, {NS::MultiplayerFiftyMoveDrawDlg, NS::MultiplayerThreeFoldRepeatDrawDlg})
        .Add({.event = ESCAPE, .also = RejectDraw});
}

void AddAfterMatch(TransitionTable& table) {
    // The ESCAPE rows go from the exceptional to the ordinary. With no completed match,
    // LogMissingMatch runs and no next state is set; a declined match is left through
    // ExitLongMatch; otherwise ShowBoardResultsPanel runs and the board shows. On a board without
    // a live match the back key leads here again, so the player can switch between the two.
    Rows(table, {NS::MultiplayerResultsDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_MULTIPLAYER_GAME_ANALYSIS, SHOW_STATS, SHOW_FRIENDS,
                SHOW_SPOT_INVENTORY, SHOW_GAME_BUY_ANALYSIS_DLG, SHOW_GAME_ANALYZING_DLG})
        .Opens({SHOW_CHAMPIONSHIP_NEW_RANK_DLG}, HideOwnView)
        .Add({.event = ESCAPE, .when = When::NoCompletedMatch, .also = LogMissingMatch})
        .Add({.event = ESCAPE, .when = When::MatchDeclined, .also = ExitLongMatch})
        .Add({.event = ESCAPE, .also = ShowBoardResultsPanel, .next = NS::Multiplayer});
    // The reward dialogs lead on towards the results, for example from MultiplayerRewardsDlg to
    // MultiplayerDefeatCollectRewardDlg, then MultiplayerDefeatClaimRewardDlg, then the results.
    // None of the five has an ESCAPE row, so the back key cannot skip a reward.
    Rows(table, {NS::MultiplayerRewardsDlg, NS::LoseCheerupDlg})
        .Opens({SHOW_MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG,
                SHOW_MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG});
    Rows(table, {NS::MultiplayerCollectWinBonusRewardDlg, NS::MultiplayerDefeatClaimRewardDlg})
        .Opens({SHOW_MULTIPLAYER_RESULTS_DLG});
    Rows(table, {NS::MultiplayerDefeatCollectRewardDlg})
        .Opens({SHOW_MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG});
    // The board and the results dialog both open the analysis, but the back key leads to the board
    // in either case.
    Rows(table, {NS::MultiplayerGameAnalysis}).Back(NS::Multiplayer);
    // MULTIPLAYER is the only origin in these rows, so views passed after it do not count: with
    // MULTIPLAYER and then MULTIPLAYER_RESULTS_DLG in the history, ESCAPE still goes to the board.
    Rows(table, {NS::BuyGameAanalysisView})
        .Opens({SHOW_MULTIPLAYER_GAME_ANALYSIS, SHOW_GAME_ANALYZING_DLG}, HideOwnView)
        .BackTo({V::MULTIPLAYER});
    Rows(table, {NS::GameAnalyzingDlg}).Opens({SHOW_MULTIPLAYER_GAME_ANALYSIS}, HideOwnView);
    // Any of these is cut short by the opponent's rematch, once accepted, and by a hard reconnection.
    Rows(table, {NS::MultiplayerRewardsDlg, NS::LoseCheerupDlg, NS::MultiplayerCollectWinBonusRewardDlg,
                 NS::MultiplayerDefeatClaimRewardDlg, NS::MultiplayerDefeatCollectRewardDlg,
                 NS::MultiplayerGameAnalysis, NS::BuyGameAanalysisView, NS::GameAnalyzingDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER});
}

void AddSocial(TransitionTable& table) {
    Rows(table, {NS::Friends})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_STATS, SHOW_PROFILE_DLG, SHOW_RATE_APP_DLG, SHOW_CHAT,
                SHOW_MAINTENANCE_SCREEN, SHOW_CONFIRM_DLG, SHOW_THEME_SELECTION_DLG, SHOW_SETTINGS,
                SHOW_EARN_REWARDS_DLG, CREATE_MATCH_LIMIT_REACHED_DIALOG, SHOW_MANAGE_BLOCKED_FRIENDS,
                SHOW_START_GAME_DLG, SHOW_INVITE_DLG, SHOW_REMOVE_FRIEND_DLG, SHOW_FIND_YOUR_FRIEND_DLG, SHOW_SHOP,
                SHOW_INVENTORY, SHOW_ARENA, SHOW_INBOX, SHOW_SUPPORT_VIEW});
    Rows(table, {NS::ManageBlockedFriends})
        .Opens({SHOW_FRIENDS, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_CONFIRM_DLG, SHOW_THEME_SELECTION_DLG, SHOW_SETTINGS,
                SHOW_EARN_REWARDS_DLG, SHOW_SHOP, SHOW_ARENA, SHOW_INBOX})
        .BackTo({V::FRIENDS});
    // The origins share one contest, whether YieldsToMatch, BackTo or BackReloads names them.
    // Opened from the board, MULTIPLAYER is the latest, so a result breaks in; with MULTIPLAYER
    // and then LOBBY in the history, LOBBY wins and the match rows do not fit. Topics and lessons
    // come back through a command, whose event Opens has to accept: without SHOW_TOPICS_VIEW
    // there, LoadTopics would run but its event would find no row.
    Rows(table, {NS::Chat})
        .Opens({SHOW_MULTIPLAYER, SHOW_TOPICS_VIEW, SHOW_LESSONS_VIEW})
        .YieldsToMatch(V::MULTIPLAYER)
        .BackTo({V::LOBBY, V::FRIENDS, V::MULTIPLAYER, V::MANAGE_BLOCKED_FRIENDS, V::LESSON_VIDEO, V::SHOP,
                 V::INVENTORY})
        .BackReloads({V::TOPICS_VIEW, V::LESSONS_VIEW});
    Rows(table, {NS::ProfileDlg})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX})
        .YieldsToMatch(V::MULTIPLAYER)
        .BackTo({V::LOBBY, V::FRIENDS, V::MULTIPLAYER});
    // Friends and the results dialogs open this state too, but LOBBY is the only origin, so the
    // back key goes to the lobby and not to them.
    Rows(table, {NS::Stats})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_SHARE_SCREEN_DLG, SHOW_CHAT, SHOW_MAINTENANCE_SCREEN, SHOW_SETTINGS,
                SHOW_ARENA, SHOW_INBOX, SHOW_CHANGE_PHOTO_DLG, SHOW_SUPPORT_VIEW})
        .BackTo({V::LOBBY});
    Rows(table, {NS::ChangePhotoDlg}).Back(NS::Stats);
    // MULTIPLAYER has a call of its own because only the return to the board runs
    // DisableModalBlockers. It still competes with the other two: with MULTIPLAYER and then STATS
    // in the history, the dialog goes back to STATS and that action does not run.
    Rows(table, {NS::ShareDlg})
        .Opens({SHOW_MULTIPLAYER})
        .Opens({SHOW_MULTIPLAYER_RESULTS_DLG, SHOW_MULTIPLAYER_REWARDS_DLG}, ShowMultiplayer)
        .BackTo({V::STATS, V::CPU})
        .BackTo({V::MULTIPLAYER}, DisableModalBlockers);
    // A hard reconnection has left the match, so there is no board to go back to.
    Rows(table, {NS::Chat, NS::ProfileDlg, NS::ShareDlg, NS::SpotInventory, NS::ConfirmDlg})
        .Add({.event = SHOW_LOBBY, .origin = V::MULTIPLAYER, .next = NS::Lobby});
    Rows(table, {NS::FindFriendsDlg, NS::InviteDlg, NS::RemoveFriendDlg}).BackTo({V::LOBBY, V::FRIENDS});
    // A friend's challenge can be accepted over these too, and nothing is lost by leaving them.
    Rows(table, {NS::FindFriendsDlg, NS::InviteDlg, NS::SocialConnectionDlg, NS::InboxView, NS::ArenaView,
                 NS::SupportView, NS::LanguageSelectionDlg, NS::ChestInfoDlgView, NS::StartCPUGame})
        .Opens({SHOW_MULTIPLAYER});
    Rows(table, {NS::LimitReachedDlg})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX})
        .BackTo({V::LOBBY, V::FRIENDS});
    // SHOW_MULTIPLAYER fits only when the board is the latest origin. With MULTIPLAYER and then
    // LOBBY in the history it finds no row, while SHOW_LOBBY is answered from either side.
    Rows(table, {NS::SelectMoodDlg})
        .Opens({SHOW_LOBBY})
        .Add({.event = SHOW_MULTIPLAYER, .origin = V::MULTIPLAYER, .next = NS::Multiplayer})
        .YieldsToMatch(V::MULTIPLAYER)
        .BackTo({V::LOBBY, V::MULTIPLAYER});
    Rows(table, {NS::SocialConnectionDlg}).BackTo({V::LOBBY});
    // The inbox opens this dialog as well, hence the second origin: with LOBBY and then INBOX_VIEW
    // in the history, the back key returns to the inbox.
    Rows(table, {NS::SocialStarsLevelUpDlg}).Opens({SHOW_MULTIPLAYER, SHOW_LOBBY}).BackTo({V::LOBBY, V::INBOX_VIEW});
}

void AddCompetition(TransitionTable& table) {
    Rows(table, {NS::ArenaView})
        .Opens({SHOW_LOBBY, SHOW_FRIENDS, SHOW_CHAT, SHOW_CONFIRM_DLG, SHOW_SETTINGS, SHOW_SHOP, SHOW_INVENTORY,
                SHOW_TOURNAMENT_LEADERBOARDS, SHOW_INBOX, SHOW_CHEST_INFO_DLG, SHOW_LEAGUE_PERKS_VIEW})
        .BackTo({V::LOBBY});
    // The lobby is shown directly, but the arena is rebuilt. With LOBBY and then ARENA_VIEW in the
    // history, ESCAPE runs LoadArena without a next state, and the SHOW_ARENA that it sends is
    // answered by Opens. Dropping SHOW_ARENA from that list would break the back key as well.
    Rows(table, {NS::TournamentLeaderboard})
        .Opens({SHOW_MULTIPLAYER, SHOW_PROFILE_DLG, SHOW_SETTINGS, SHOW_START_GAME_DLG, SHOW_SHOP, SHOW_INVENTORY,
                SHOW_ARENA, SHOW_INBOX, SHOW_CHEST_INFO_DLG, SHOW_REWARD_DLG, SHOW_LEAGUE_PERKS_VIEW,
                SHOW_TOURNAMENT_OVER_DLG, SHOW_SPOT_INVENTORY, SHOW_CHAMPIONSHIP_RESULT_DLG, SHOW_REWARD_DLG_V2})
        .BackTo({V::LOBBY})
        .BackReloads({V::ARENA_VIEW});
    Rows(table, {NS::TournamentOverDlg}).Opens({SHOW_TOURNAMENT_LEADERBOARDS});
    // The order in the list plays no part: with ARENA_VIEW and then TOURNAMENT_LEADERBOARD_VIEW in
    // the history, the back key goes to the leaderboard.
    Rows(table, {NS::ChestInfoDlgView}).BackTo({V::TOURNAMENT_LEADERBOARD_VIEW, V::ARENA_VIEW});
    Rows(table, {NS::LeaguePerksView})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_LESSON_VIDEO, SHOW_TOPICS_VIEW, SHOW_ARENA,
                SHOW_TOURNAMENT_LEADERBOARDS, SHOW_INBOX})
        .BackTo({V::LOBBY})
        .BackReloads({V::ARENA_VIEW});
    Rows(table, {NS::LeaguePromotionDlg}).Opens({SHOW_REWARD_DLG_V2}).BackTo({V::LOBBY, V::INBOX_VIEW});
    Rows(table, {NS::LeaderboardView}).Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT}).BackReloads({V::LOBBY});
    Rows(table, {NS::ChampionshipResultDlg})
        .Opens({SHOW_REWARD_DLG_V2, SHOW_LOBBY})
        .BackTo({V::LOBBY, V::TOURNAMENT_LEADERBOARD_VIEW, V::INBOX_VIEW});
    Rows(table, {NS::ChampionshipNewRankDlg})
        .Opens({SHOW_REWARD_DLG_V2, SHOW_LOBBY, SHOW_MULTIPLAYER})
        .Opens({SHOW_LOSE_CHEERUP_DLG}, HideOwnView);
    // Rows add up: DailyEventsUnlockDlg gets more just below, and SpinWheelUnlockDlg in
    // AddRewards. None of the three gets an ESCAPE row.
    Rows(table, {NS::CareerProgessionDlg, NS::DailyEventsUnlockDlg, NS::SpinWheelUnlockDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX, SHOW_REWARD_DLG, SHOW_LOGIN_DLG,
                SHOW_REWARD_DLG_V2});
    Rows(table, {NS::DailyEventsUnlockDlg}).Opens({SHOW_DAILY_EVENT_DLG, SHOW_DAILY_EVENT_RULES_DLG});
    Rows(table, {NS::DailyChallengeWinStreakDlg})
        .Opens({SHOW_LOBBY, SHOW_SELECT_TIME_MODE, SHOW_REWARD_DLG_V2, SHOW_DAILY_EVENT_RULES_DLG})
        .BackReloads({V::LOBBY});
    Rows(table, {NS::DailyChallengeWinStreakRulesDlg})
        .Opens({SHOW_DAILY_EVENT_DLG, SHOW_LOBBY})
        .BackTo({V::LOBBY})
        .BackTo({V::DAILY_EVENT_DLG}, HideOwnView);
}

void AddRewards(TransitionTable& table) {
    // The origins are split by whether this view has to be hidden, not by rank. With INBOX_VIEW
    // and then DAILY_REWARD_DLG in the history, the second group wins and HideOwnView runs; with
    // INBOX_VIEW alone it does not. A new place that opens this dialog must be listed here for the
    // back key to return to it.
    Rows(table, {NS::RewardDlg})
        .Opens({SHOW_CHAT})
        .BackTo({V::LOBBY, V::SHOP, V::TOURNAMENT_LEADERBOARD_VIEW, V::LESSONS_VIEW, V::TOPICS_VIEW, V::INBOX_VIEW})
        .BackTo({V::CPU, V::CPU_RESULTS_MIRROR_DLG, V::RATE_APP_DLG, V::SPOT_COIN_PURCHASE_DLG, V::REWARD_DLG,
                 V::SELECT_TIME_MODE, V::CHAMPIONSHIP_RESULT_DLG, V::CHAMPIONSHIP_NEW_RANK_DLG, V::DAILY_REWARD_DLG,
                 V::LEAGUE_PROMOTION_DLG, V::FLOATING_HOTCHEST_ONBOARDING_DLG}, HideOwnView);
    // The last ESCAPE row has no origin and catches a history that holds none of the five: the
    // view is hidden and no next state is set. Placed first, it would fit every time and the
    // returns to the origins would never be taken.
    Rows(table, {NS::RewardDlgView})
        .Opens({SHOW_TOURNAMENT_LEADERBOARDS, SHOW_LOBBY, SHOW_INBOX, SHOW_REWARD_DLG_V2})
        .BackTo({V::LOBBY, V::RATE_APP_DLG, V::SPOT_COIN_PURCHASE_DLG, V::TOURNAMENT_LEADERBOARD_VIEW, V::INBOX_VIEW},
                HideOwnView)
        .Add({.event = ESCAPE, .also = HideOwnView});
    Rows(table, {NS::DailyRewardDlg, NS::WelcomeGiftReward}).Opens({SHOW_REWARD_DLG_V2, SHOW_LOBBY}).BackTo({V::LOBBY});
    // This origin is for DailyRewardDlg alone; WelcomeGiftReward knows only the lobby. Coming in a
    // later call does not rank it below LOBBY, since the history decides.
    Rows(table, {NS::DailyRewardDlg}).BackTo({V::INBOX_VIEW});
    Rows(table, {NS::PaydayRewardDlg, NS::SkinAnnouncementDlg, NS::AnnouncementDlg, NS::NewUpdateAnnouncementDlg})
        .Opens({SHOW_LOBBY})
        .BackTo({V::LOBBY});
    Rows(table, {NS::EarnRewardsDlg}).BackTo({V::LOBBY, V::FRIENDS, V::MANAGE_BLOCKED_FRIENDS, V::TOPICS_VIEW});
    // This goes to the lobby whatever the history holds, unlike AdSkippedDlg, which tells the
    // lobby and friends apart.
    Rows(table, {NS::RVRetryDlg}).Back(NS::Lobby);
    Rows(table, {NS::AdSkippedDlg}).BackTo({V::LOBBY, V::FRIENDS});
    Rows(table, {NS::FloatingHotChestOnboardingDlg, NS::FloatingHotChestSelectRewardDlg})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_REWARD_DLG_V2})
        .Back(NS::Lobby);
    Rows(table, {NS::FloatingHotChestSelectRewardDlg}).Opens({SHOW_LOBBY});
    Rows(table, {NS::SpinWheelDlg, NS::SpinWheelRewardDlg}).Opens({SHOW_LOBBY}).BackReloads({V::LOBBY});
    // The wheel and its reward lead to each other, and each hides itself as it hands over. The
    // unlock dialog does the same on its way to the wheel.
    Rows(table, {NS::SpinWheelDlg}).Opens({SHOW_SPIN_WHEEL_REWARD_DLG}, HideOwnView);
    Rows(table, {NS::SpinWheelRewardDlg, NS::SpinWheelUnlockDlg}).Opens({SHOW_SPIN_WHEEL_DLG}, HideOwnView);
}

void AddStore(TransitionTable& table) {
    Rows(table, {NS::Shop, NS::Inventory})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_FRIENDS, SHOW_CHAT, SHOW_CONFIRM_DLG, SHOW_SETTINGS, SHOW_ARENA,
                SHOW_INBOX, SHOW_SUPPORT_VIEW});
    Rows(table, {NS::Shop}).Opens({SHOW_INVENTORY, SHOW_REWARD_DLG_V2, SHOW_PURCHASE_SUCCESS_DLG});
    Rows(table, {NS::Inventory}).Opens({SHOW_SHOP, SHOW_SPOT_INVENTORY});
    // A hard reconnection reloads the lobby over the confirmation too: the coins are paid already.
    Rows(table, {NS::PurchaseSuccessDlg}).Opens({SHOW_CHAT, SHOW_LOBBY}).Back(NS::Shop);
    // Each row opens its message's dialog, which comes back here when it closes, and the reward it pays after it.
    Rows(table, {NS::InboxView})
        .Opens({SHOW_INVENTORY, SHOW_CHAT, SHOW_SETTINGS, SHOW_SHOP, SHOW_ARENA, SHOW_TOURNAMENT_LEADERBOARDS,
                SHOW_REWARD_DLG})
        .Opens({SHOW_DAILY_REWARD_DLG, SHOW_LEAGUE_PROMOTION_DLG, SHOW_SOCIAL_STARS_LEVEL_UP_DLG,
                SHOW_CHAMPIONSHIP_RESULT_DLG, SHOW_REWARD_DLG_V2})
        .BackTo({V::LOBBY, V::FRIENDS, V::TOPICS_VIEW, V::SHOP, V::INVENTORY})
        .BackReloads({V::ARENA_VIEW});
    // The RATE_APP_DLG row is written out because BackTo would return to the state showing that
    // view. Here the back key passes over it and goes to the lobby.
    Rows(table, {NS::SpotCoinPurchaseDlg})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_REWARD_DLG, SHOW_LOGIN_DLG, SHOW_REWARD_DLG_V2})
        .BackTo({V::LOBBY})
        .Add({.event = ESCAPE, .origin = V::RATE_APP_DLG, .next = NS::Lobby});
    // Opened from the results, the history holds MULTIPLAYER and then MULTIPLAYER_RESULTS_DLG. The
    // later one wins, so ESCAPE hides this view and returns to the results, and the YieldsToMatch
    // rows, which need MULTIPLAYER as the latest, do not fit. Opened from the board they do fit,
    // and ESCAPE runs DisableModalBlockers.
    Rows(table, {NS::SpotInventory})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX})
        .YieldsToMatch(V::MULTIPLAYER)
        .BackTo({V::LESSONS_VIEW, V::INVENTORY, V::TOURNAMENT_LEADERBOARD_VIEW})
        .BackTo({V::CPU, V::MULTIPLAYER}, DisableModalBlockers)
        .BackTo({V::MULTIPLAYER_RESULTS_DLG}, HideOwnView);
    Rows(table, {NS::ThemeSelectionDlg})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_ARENA, SHOW_INBOX, SHOW_SUPPORT_VIEW})
        .BackTo({V::LOBBY, V::FRIENDS, V::MANAGE_BLOCKED_FRIENDS, V::TOPICS_VIEW});
}

void AddLessons(TransitionTable& table) {
    // The lobby is returned to without LoadLobby, while the topics are rebuilt by LoadTopics.
    // LessonTopics differs: its way back to the lobby does reload.
    Rows(table, {NS::LessonsView})
        .Opens({SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_SETTINGS, SHOW_LESSON_VIDEO, SHOW_TOPICS_VIEW, SHOW_SHOP,
                SHOW_INVENTORY, SHOW_ARENA, SHOW_INBOX, SHOW_SPOT_INVENTORY, SHOW_REWARD_DLG_V2, SHOW_SUPPORT_VIEW})
        .BackTo({V::LOBBY})
        .BackReloads({V::TOPICS_VIEW});
    Rows(table, {NS::LessonTopics})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_CONFIRM_DLG, SHOW_THEME_SELECTION_DLG, SHOW_SETTINGS,
                SHOW_EARN_REWARDS_DLG, SHOW_LESSON_VIDEO, SHOW_LESSONS_VIEW, SHOW_SHOP, SHOW_INVENTORY, SHOW_ARENA,
                SHOW_INBOX, SHOW_SUPPORT_VIEW, SHOW_REWARD_DLG_V2})
        .BackReloads({V::LOBBY});
    // The three origins are all reloaded, so SHOW_LOBBY, SHOW_LESSONS_VIEW and SHOW_TOPICS_VIEW
    // must stay in Opens. With TOPICS_VIEW and then LESSONS_VIEW in the history, ESCAPE runs
    // LoadLessons.
    Rows(table, {NS::LessonVideo})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_TOPICS_VIEW, SHOW_LESSONS_VIEW, SHOW_ARENA, SHOW_INBOX})
        .BackReloads({V::LOBBY, V::LESSONS_VIEW, V::TOPICS_VIEW});
}

void AddSettings(TransitionTable& table) {
    // Seven origins are shown directly and three are rebuilt by a loader, whose events stand in
    // Opens. With SHOP and then ARENA_VIEW in the history, ESCAPE runs LoadArena; with the two the
    // other way round, it goes to the shop.
    Rows(table, {NS::Settings})
        .Opens({SHOW_LOBBY, SHOW_MULTIPLAYER, SHOW_CHAT, SHOW_TOPICS_VIEW, SHOW_LESSONS_VIEW, SHOW_ARENA, SHOW_INBOX,
                SHOW_SELECT_LANGUAGE_DLG})
        .BackTo({V::LOBBY, V::STATS, V::FRIENDS, V::MANAGE_BLOCKED_FRIENDS, V::SHOP, V::INVENTORY, V::INBOX_VIEW})
        .BackReloads({V::TOPICS_VIEW, V::LESSONS_VIEW, V::ARENA_VIEW});
    // A hard reconnection reloads the lobby over it too.
    Rows(table, {NS::LanguageSelectionDlg}).Opens({SHOW_LOBBY}).Back(NS::Settings);
    // This state's SHOW_MULTIPLAYER row comes from AddSocial, so both places count when its
    // answers change.
    Rows(table, {NS::SupportView})
        .Opens({SHOW_LOBBY, SHOW_TOPICS_VIEW, SHOW_LESSONS_VIEW})
        .BackTo({V::LOBBY, V::STATS, V::FRIENDS, V::SHOP, V::INVENTORY})
        .BackReloads({V::TOPICS_VIEW, V::LESSONS_VIEW});
}
// clang-format on

TransitionTable BuildTable() {
    TransitionTable table;
    // This pass comes first, so the shared rows head the lists. They have no condition, so where
    // they are added, a later row for the same event would never be taken. HardStop gets only the
    // ignored event and no Add function names it, so no row leads out of it. A new state has to be
    // in AllStates to get these rows.
    for (const StateInfo& info : AllStates()) {
        // The gems tooltip answers it over whatever shows (gems are earned, never sold), and the state stays.
        Rows(table, {info.state}).Ignores({SHOW_SPOT_PURCHASE});
        // A session started over (a long absence, a link given up) passes through the reconnecting state on its way
        // to the lobby, whatever showed before. The stop screen of a banned account stays.
        if (info.state != NS::Reconnecting && info.state != NS::HardStop)
            Rows(table, {info.state}).Opens({SHOW_RECONNECTING});
    }
    // The order matters where two functions give a state rows for the same event. The braced list
    // deduces a single pointer type, so a function added to it needs the same signature.
    for (auto* add : {AddSystem, AddLobby, AddComputerGame, AddOnlineGame, AddAfterMatch, AddSocial, AddCompetition,
                      AddRewards, AddStore, AddLessons, AddSettings}) {
        add(table);
    }
    return table;
}

} // namespace

const TransitionTable& Transitions() {
    // A static local is initialized once, on the first call, even when threads call at the same
    // time. Later calls return the same table, and the reference stays valid until the program's
    // statics are destroyed.
    static const TransitionTable table = BuildTable();
    return table;
}

} // namespace Quorvex
