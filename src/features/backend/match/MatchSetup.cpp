/*
 * Builds the records of a match in three steps that must run in order. SetupMatch or SetupBotMatch
 * turns the opponent into a profile, and CreateMatch joins it with the player's request to form
 * the active match. SetupBackendChallengeModel then settles the colours and describes both sides
 * for the server. SetupGame finally creates the board from the match and takes the bet. Between
 * the steps the state lives in the active match and in opponentTerms, which the first step fills
 * and the second completes with colour and rating.
 */
#include "features/backend/match/MatchSetup.h"

#include "contracts/match/TimeControl.h"
#include "contracts/models/LeagueAsset.h"
#include "core/Random.h"
#include "utils/BotProfile.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"
#include "wire/Text.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr char DEFAULT_SKIN[] = "SkinWood";
/// The year 3000: a later date from the opponent would not fit a DateTime for long.
constexpr std::int64_t LATEST_DATE = 32'503'680'000'000;

// Dates outside the range are moved to its nearest end: -5 becomes 0, and anything past the year
// 3000 becomes LATEST_DATE.
DateTime ReadDate(const VeltriaSDK::PropertyDictionary& record, const char* key) {
    return TimeUtil::ToDateTime(std::clamp<std::int64_t>(record.GetLong(key), 0, LATEST_DATE));
}

// Any value but WHITE gives "black", NONE included, so the colour has to be settled before this is
// called.
const char* ColorName(ChessColor color) {
    return color == ChessColor::WHITE ? "white" : "black";
}

} // namespace

// The record is read in full before CreateMatch replaces the active match, so a read that throws
// leaves the earlier match in place. A text missing from the record becomes empty, except the
// skin, which falls back to the default one.
void MatchSetup::SetupMatch(const VeltriaSDK::PropertyDictionary& record) {
    const PublicProfile opponent{
        .playerId = record.GetString("playerId", ""),
        .name = FormatUtil::ToOneLine(record.GetString("displayName", ""), Quorvex::Wire::Text::MaxNameLetters),
        .countryId = record.GetString("countryId", ""),
        .facebookUserId = record.GetString("FBid", ""),
        .uploadedPicId = record.GetString("uploadedPicId", ""),
        .avatarId = record.GetString("Avatar", ""),
        .avatarBgColorId = record.GetString("AvatarBgColor", ""),
        .dailyEventRing = record.GetBoolean("dailyEventRing"),
        .activeSkinId = record.GetString("activeSkinId", DEFAULT_SKIN),
        .selectedEmojiId = record.GetInt("moodId"),
        .storedEloScore = record.GetInt("eloScore"),
        .totalGamesWon = record.GetInt("totalGamesWon"),
        .totalGamesLost = record.GetInt("totalGamesLost"),
        .totalGamesDrawn = record.GetInt("totalGamesDrawn"),
        .league = record.GetInt("league"),
        .trophies2 = record.GetInt("trophies2"),
        .totalEarnings = record.GetLong("totalEarnings"),
        .dailyStarsReceived = record.GetInt("dailyStarsReceived"),
        .lifetimeStarsReceivedLevel = record.GetInt("lifetimeDailyStarsReceivedLevel"),
    };
    // Kept in a member because the terms are needed again when the challenge is described, long
    // after the record itself is gone.
    opponentTerms = {.betValue = record.GetLong("betValue"),
                     .isEventMatch = record.GetBoolean("isEventMatch"),
                     .powerMode = record.GetBoolean("powerMode"),
                     .tournamentId = record.GetString("tournamentId", "")};
    const std::string entityId = record.GetString("entityId", "");
    MatchInfo& match = CreateMatch(opponent, ReadDate(record, "creationDate"), ReadDate(record, "lastSeen"));
    match.opponentEntityId = entityId;
    // Both stake the room's bet, the smaller of the two offered, as the server takes it: the winner wins the loser's.
    match.betValue = std::min(match.betValue, opponentTerms.betValue);
}

void MatchSetup::SetupBotMatch() {
    const IPlayerModel& player = *playerModel;
    // The bot is derived from the player's own rating, trophies, league, number of games and
    // earnings. The games are the sum of the three results, so 10 won, 7 lost and 3 drawn count as
    // 20.
    const BotProfile bot(player.eloScore, player.trophies2, player.league, findMatchAction->IsBotRequest(),
                         player.totalGamesWon + player.totalGamesLost + player.totalGamesDrawn, player.totalEarnings,
                         serverClock->currentTimestamp());
    const PublicProfile opponent{
        .playerId = "bot" + player.id,
        .name = bot.name,
        .countryId = bot.countryId,
        .avatarId = bot.avatarId,
        .avatarBgColorId = bot.avatarBgColor,
        .dailyEventRing = bot.dailyEventRing,
        .activeSkinId = DEFAULT_SKIN,
        .selectedEmojiId = bot.emojiId,
        .storedEloScore = bot.eloScore,
        .totalGamesWon = bot.gamesWon,
        .totalGamesLost = bot.gamesLost,
        .totalGamesDrawn = bot.gamesDrawn,
        .league = bot.league,
        .trophies2 = bot.trophies2,
        .totalEarnings = bot.totalEarnings,
        .dailyStarsReceived = bot.socialStars,
    };
    // Every bot has the same id, and must not show the rating of the one before.
    PublicProfile::fakeEloScores.erase(opponent.playerId);
    // Replaces the whole structure, so that no bet or tournament of an earlier opponent remains.
    // The match itself keeps the requested bet, as there is no second offer to compare it with.
    opponentTerms = {.isBot = true};
    MatchInfo& match = CreateMatch(opponent, bot.creationDate, bot.lastSeen);
    match.botId = opponent.playerId;
    match.botDifficulty = bot.difficulty;
}

// Takes the profile by value and fills in the derived fields first, because the match below stores
// its own copy; a later change to the parameter would not reach it. The start time set here is
// provisional, and SetupGame overwrites it with the agreed one.
MatchInfo& MatchSetup::CreateMatch(PublicProfile opponent, DateTime created, DateTime lastSeen) {
    opponent.isOnline = true;
    opponent.creationDate = created.ToLocalTime().ToLongDateString();
    opponent.creationDateShort = TimeUtil::FormatDate(created.ToLocalTime());
    opponent.lastSeenDateTime = lastSeen;
    opponent.lastSeen = lastSeen.ToLocalTime().ToLongDateString();
    // A league without an asset leaves the border as it was.
    if (const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(opponent.league)))
        opponent.leagueBorder = league->ringSprite;

    const ActionData& request = findMatchAction->actionData;
    const TimeControl& timeControl = TimeControl::Of(request.EffectiveActionCode());
    const auto match = std::make_shared<MatchInfo>(MatchInfo{
        .gameStartTimeMilliseconds = serverClock->currentTimestamp(),
        .createTimeMs = TimeUtil::unixTimestampMilliseconds(),
        .gameTimeMode = timeControl.mode,
        .gameDuration = timeControl.Milliseconds(),
        .betValue = request.betValue,
        .isRanked = FindMatchAction::IsRandomMatch(request.EffectiveActionCode()),
        .isTournamentMatch = request.tournamentId.has_value(),
        .isEventMatch = request.isEventMatch,
        .isSpeedChess = request.isSpeedChess,
        .powerMode = request.powerMode,
        .opponentPublicProfile = std::make_shared<PublicProfile>(opponent),
        .freeHints = request.powerMode ? settingsModel->powerModeFreeHints : 0,
    });
    // The model's pointer keeps the match alive after this method returns, so the returned
    // reference must not be used once the active match has been replaced.
    matchInfoModel->activeMatch = match;
    // Names the new opponent with an empty challenge id, as the challenge is described only in a
    // later step.
    updateOfferDrawSignal->Dispatch({.opponentId = opponent.playerId, .challengeId = ""});
    preferencesModel->freeHint = FreePowerUpStatus::NOT_CONSUMED;
    return *match;
}

VeltriaSDK::ChallengeStartRequestModel MatchSetup::SetupBackendChallengeModel() {
    MatchInfo& match = *matchInfoModel->activeMatch;
    // A colour that is already set is kept, so calling this twice for one match describes the same
    // colours both times.
    if (match.playerColor == ChessColor::NONE)
        match.playerColor = Random::Range(0, 2) == 0 ? ChessColor::BLACK : ChessColor::WHITE;

    // The bet is the match's agreed one: with 500 requested here and 200 offered by the opponent,
    // it is 200.
    const VeltriaSDK::ChallengePlayerModel playerTerms{.betValue = match.betValue,
                                                       .isEventMatch = match.isEventMatch,
                                                       .powerMode = match.powerMode,
                                                       .tournamentId =
                                                           findMatchAction->actionData.tournamentId.value_or(""),
                                                       .playerColor = ColorName(match.playerColor),
                                                       .eloScore = playerModel->eloScore};
    // Derived from the player's colour, never drawn separately, so the two sides cannot get the
    // same one.
    opponentTerms.playerColor = ColorName(Opposite(match.playerColor));
    opponentTerms.eloScore = match.opponentPublicProfile->eloScore();
    return {match.gameDuration,
            match.isRanked,
            {{playerModel->id, playerTerms}, {match.opponentPublicProfile->playerId, opponentTerms}}};
}

// Needs the colours from SetupBackendChallengeModel, since both the board's sides and the first
// turn follow from them. Call it once for a match, because each call takes the bet again.
void MatchSetup::SetupGame(std::int64_t startTime) {
    const MatchInfoPtr match = matchInfoModel->activeMatch;
    match->gameStartTimeMilliseconds = startTime;
    // Both clocks start with the full duration, and lastMoveTime is the start of the game, so
    // White's thinking time for the first move counts from there.
    chessboardModel->activeChessboard = std::make_shared<Multiplayer::Chessboard>(Multiplayer::Chessboard{
        .playerColor = match->playerColor,
        .opponentColor = Opposite(match->playerColor),
        .isPlayerTurn = match->playerColor == ChessColor::WHITE,
        .gameDuration = match->gameDuration,
        .backendPlayerTimer = match->gameDuration,
        .backendOpponentTimer = match->gameDuration,
        .lastMoveTime = startTime,
        .isAiGame = match->isBotMatch(),
    });

    const std::string context = TimeControl::Of(match->gameTimeMode).Context();
    // A match without a bet leaves the coins alone and sends neither the inventory signal nor
    // career_game_begun; game_begun below is sent in both cases.
    if (match->betValue > 0) {
        playerModel->coins -= match->betValue;
        updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
        analyticsService->ResourceEvent(ResourceFlowType::Sink, "coins", match->betValue, "championship_coins",
                                        "bet_placed");
        analyticsService->Event(AnalyticsEventId::career_game_begun, context);
    }
    analyticsService->Event(AnalyticsEventId::game_begun, context);
}

} // namespace Quorvex
