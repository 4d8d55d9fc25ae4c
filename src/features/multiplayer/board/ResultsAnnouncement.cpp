/*
 * Closes a finished match on the device. Announce first condenses the board, the match and the
 * player's models into one ResultsVO, and the dialog, analytics, bet and onboarding steps then
 * work from that value. Coins, the piggy bank and preferences are changed in place through the
 * injected models. The active match and board are let go only at the end, because the steps before
 * still read the match.
 */
#include "features/multiplayer/board/ResultsAnnouncement.h"

#include "contracts/ads/AdPlacements.h"
#include "contracts/match/TimeControl.h"
#include "utils/TimeUtil.h"
#include "wire/Items.h"

#include <fmt/format.h>

namespace Quorvex::Multiplayer {
namespace {

constexpr char ANALYSIS_ITEM[] = "FullGameAnalysis";

/// How analytics name one way to end.
struct Ending {
    // Becomes the tail of the onboarding outcome, so a checkmate reads player_won_by_checkmate or
    // player_lost_by_checkmate.
    const char* text;
    AnalyticsContext context;
    // Both bot variants fall back to the plain context, which must therefore stay declared before
    // them. {"stalemate", C::draw} leaves all three at draw, so a drawn bot match is reported as a
    // draw whichever variant is picked.
    AnalyticsContext playerBeatsBot = context;
    AnalyticsContext botWins = context;

    // Goes by the analytics context, not the reason: a new kind of draw counts as one here as soon
    // as EndingOf maps it to draw or draw_agreement.
    bool IsDraw() const { return context == AnalyticsContext::draw || context == AnalyticsContext::draw_agreement; }
};

// The fifty-move and threefold reasons come in two forms, with and without a move. Each pair
// shares one entry, so the reports do not tell the two forms apart.
Ending EndingOf(GameEndReason reason) {
    using enum GameEndReason;
    using C = AnalyticsContext;
    switch (reason) {
    case CHECKMATE: return {"checkmate", C::check_mate, C::check_mate_player_win, C::check_mate_bot_win};
    case TIMER_EXPIRED: return {"time", C::clock, C::clock_player_win, C::clock_bot_win};
    case RESIGNATION: return {"resignation", C::resign, C::resign_player_win, C::resign_bot_win};
    case STALEMATE: return {"stalemate", C::draw};
    case DRAW_BY_INSUFFICIENT_MATERIAL: return {"insufficient_material", C::draw};
    case DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE:
    case DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE: return {"fifty_moves", C::draw};
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE:
    case DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE: return {"threefold_repeat", C::draw};
    case DRAW_BY_DRAW_OFFERED: return {"draw_offered", C::draw_agreement};
    case PLAYER_DISCONNECTED: return {"disconnection", C::disconect};
    case DECLINED: return {"", C::declined};
    default: return {"", C::clock};
    }
}

} // namespace

// The match must be non-null, as it is dereferenced at once. The results are built before any step
// below changes the player or the preferences, so every later step sees the same outcome.
void ResultsAnnouncement::Announce(const Chessboard& board, const MatchInfoPtr& match) {
    const ResultsVO results = BuildResults(board, *match);
    const bool isBot = match->isBotMatch();
    RememberMatch(*match);
    // The reason is stored on the match as text, and lastCompletedMatch still refers to the match
    // once activeMatch is cleared below.
    match->gameEndReason = ToString(results.reason);
    matchInfoModel->lastCompletedMatch = match;

    botMatchResultSignal->Dispatch(isBot, results.playerWins);
    updateResultDialogSignal->Dispatch(results, match->isSpeedChess);
    afterTheGame->Leave(AfterGameStep::GameEnded, {.results = results});
    hintAvailableSignal->Dispatch(false);
    hindsightAvailableSignal->Dispatch(false);
    specialHintAvailableSignal->Dispatch(false);
    disableUndoBtnSignal->Dispatch(false);

    const Ending ending = EndingOf(results.reason);
    // Only bot matches split the context by winner. A checkmate against a person is check_mate
    // whoever won, while against a bot it is check_mate_player_win or check_mate_bot_win.
    matchAnalyticsSignal->Dispatch({.context = !isBot               ? ending.context
                                               : results.playerWins ? ending.playerBeatsBot
                                                                    : ending.botWins,
                                    .eventID = AnalyticsEventId::match_end,
                                    .friendType = isBot ? "bot" : "player",
                                    .matchType = TimeControl::Of(match->gameTimeMode).Label()});
    // Without a winner it is a draw, or a match that the backend called off.
    if (match->betValue > 0) SettleBet(results, match->winnerId.empty());
    // The win is tested first, then the kind of ending. Whatever is neither a win nor a draw is
    // worded as lost.
    const char* outcome = results.playerWins ? "won" : ending.IsDraw() ? "drawn" : "lost";
    ReportOnboarding(*match, fmt::format("player_{}_by_{}", outcome, ending.text));

    // These stay last. Both parameters came in by reference and may be the very objects that the
    // models hold, so nothing may read them after this point.
    matchInfoModel->activeMatch = nullptr;
    chessboardModel->activeChessboard = nullptr;
}

// Only reads the models. The opponent's public profile must be set for bot matches too, since its
// name is taken without a check.
ResultsVO ResultsAnnouncement::BuildResults(const Chessboard& board, const MatchInfo& match) const {
    const IPlayerModel& player = *playerModel;
    // With leaguePromoted set, the trophies come from one league below the player's present
    // number: a player now in league 4 gets the winTrophies of league 3.
    const League league =
        player.leaguePromoted ? leaguesModel->GetLeagueInfo(player.league - 1) : leaguesModel->GetCurrentLeagueInfo();
    const bool isAnalysisFree =
        player.GetInventoryItemCount(ANALYSIS_ITEM) < rewardsSettingsModel->freeFullGameAnalysis;
    // A video is offered only to a player who is short of gems, has an unlock time set and has an
    // ad to show for that placement. The gem limit is exclusive: with a minimum of 50, a player
    // with 49 gems may get the offer and one with 50 does not.
    const auto offersVideo = [&](AdPlacements placement) {
        return player.gems < adsSettingsModel->minGemsRequiredforRV && player.rvUnlockTimestamp > 0 &&
               adsSettingsModel->CanShowAdWithAdPlacement(ToString(placement));
    };
    return {.reason = board.gameEndReason,
            .playerWins = match.winnerId == player.id,
            .isCalledOff = board.gameEndReason == GameEndReason::ABANDON && match.winnerId.empty(),
            .currentEloScore = player.eloScore,
            .eloScoreDelta = match.playerEloScoreDelta,
            .isRanked = match.isRanked,
            .followUps = match.followUps,
            .powerupUsedCount = match.playerPowerupUsedCount,
            .playerName = player.name,
            .opponentName = match.opponentPublicProfile->name,
            .challengeId = match.challengeId,
            .ratingBoostStoreItem = storeSettingsModel->items[Wire::Item::RatingBooster],
            .tournamentMatch = match.isTournamentMatch,
            .tournamentMatchScore = match.tournamentMatchScore,
            .winTimeBonus = match.tournamentMatchWinTimeBonus,
            .betValue = match.betValue,
            .powerMode = match.powerMode,
            .earnedStars = league.winTrophies,
            .coinsMultiplyer = settingsModel->matchCoinsMultiplayer,
            .piggyBankReward = match.piggyBankReward,
            .isPiggyBank2xActive = player.IsPiggyBankDoublerActive(),
            .movesCount = static_cast<int>(board.moveList.size()),
            .fullGameAnalysisStoreItem = storeSettingsModel->items[ANALYSIS_ITEM],
            .freeGameAnalysisAvailable = isAnalysisFree,
            .isAnalysisRVEnabled = !isAnalysisFree && offersVideo(AdPlacements::Rewarded_analysis),
            .isRatingBoosterRVEnabled = offersVideo(AdPlacements::RV_rating_booster),
            .coolDownTimeUTC = player.rvUnlockTimestamp,
            .endTimes = board.endTimes};
}

// Carries over what has to outlast the match: the speed chess level, the default time control and
// the last opponent and mode.
void ResultsAnnouncement::RememberMatch(const MatchInfo& match) {
    preferencesModel->hasClaimedCheerupReward = false;
    // The level is an index into blitzBettingIncrements and stops at the last entry. With five
    // increments it climbs from 0 to 4, and at 4 the test 5 < 5 fails, so neither the level nor
    // the card changes.
    if (match.isSpeedChess &&
        preferencesModel->blitzCurrentLevel + 1 < std::ssize(settingsModel->blitzBettingIncrements)) {
        ++preferencesModel->blitzCurrentLevel;
        loadSpeedChessCardSignal->Dispatch();
    }
    // A game that was requested against a bot leaves the player's default time control as it was.
    if (!findMatchAction->IsBotRequest())
        preferencesModel->defaultTimeControlIndex = TimeControl::Of(match.gameTimeMode).Index();
    // A bot leaves an empty ID here, so its profile ID is never kept as the last opponent.
    playerModel->lastOpponentID = match.isBotMatch() ? "" : match.opponentPublicProfile->playerId;
    playerModel->lastGameMode = match.gameTimeMode;
}

// Called only for matches with a bet. The stake itself is not taken here; this only pays out, then
// feeds the piggy bank whether the match was won or lost.
void ResultsAnnouncement::SettleBet(const ResultsVO& results, bool isBetReturned) {
    // A win takes precedence over a returned bet. A bet of 75 with a multiplier of 1.5 pays 112,
    // as the cast drops the half; a returned bet pays 75 and a loss 0. Widening to double can
    // change a payout: 1.8f times 100 rounds to 180 in float, but would be cut to 179 in double.
    const float factor = results.playerWins ? results.coinsMultiplyer : isBetReturned ? 1.0f : 0.0f;
    // In single precision, as the backend works it out.
    const auto payout = static_cast<std::int64_t>(factor * static_cast<float>(results.betValue));
    if (payout > 0) {
        playerModel->coins += payout;
        playerModel->totalEarnings += payout;
        analyticsService->ResourceEvent(ResourceFlowType::Source, "coins", payout, "championship_coins",
                                        payout == results.betValue ? "bet_reversed" : "game_won");
    }
    // Comes after the coins are credited, because it sends out the player's inventory and that
    // should include the payout.
    FeedPiggyBank(results.piggyBankReward);
}

void ResultsAnnouncement::FeedPiggyBank(std::int64_t reward) {
    playerModel->piggyBank += reward;
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());

    // MinValue marks a time not yet set, so only the first match that finds the bank available
    // stamps it. The stamp precedes the report below, so a bank that becomes available and full in
    // one match is not measured from MinValue.
    DateTime& availableSince = preferencesModel->timeAtPiggyBankBecameAvailable;
    if (playerModel->IsPiggyBankAvailable() && availableSince == DateTime::MinValue())
        availableSince = DateTime::UtcNow();
    // A match that added nothing does not report a full bank.
    if (reward > 0 && playerModel->IsPiggyBankMaxedOut()) {
        analyticsService->Event(AnalyticsEventId::piggy_bank_filled_timeframe,
                                fmt::format("D{}", TimeUtil::GetDaysDifference(DateTime::UtcNow(), availableSince)));
    }
}

// The two blocks are independent, and one match may pass through both.
void ResultsAnnouncement::ReportOnboarding(const MatchInfo& match, const std::string& outcome) {
    if (findMatchAction->IsBotRequest()) {
        analyticsService->Event(AnalyticsEventId::onboarding_game_result_dialog, outcome);
        preferencesModel->onboardingGamePlayed = true;
    }
    // Reading the flag also clears it, so only one match is reported as the first after
    // onboarding.
    if (std::exchange(findMatchAction->playingFirstMatchAfterOnboarding, false)) {
        analyticsService->Event(AnalyticsEventId::onboarding_next_game_result, outcome);
        analyticsService->Event(match.isBotMatch() ? AnalyticsEventId::onboarding_next_game_result_dialog_bot
                                                   : AnalyticsEventId::onboarding_next_game_result_dialog_pvp,
                                outcome);
    }
}

} // namespace Quorvex::Multiplayer
