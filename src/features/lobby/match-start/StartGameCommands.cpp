/*
 * Takes an online match from the filled room to the running game. One command sends the player's
 * properties to the room, another fetches the start time, waits for it and dispatches
 * StartGameSignal, and that signal runs the last one, which prepares the draw offer, the board and
 * the chat. Resuming a match dispatches StartGameSignal directly, so the last command has to suit
 * a fresh match and an interrupted one alike. The start commands work on the match info model's
 * activeMatch, which can change while they wait.
 */
#include "backend-client/Veltria.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/multiplayer/ChessboardEvent.h"
#include "contracts/multiplayer/GameChatSignals.h"
#include "contracts/social/IFacebookService.h"
#include "core/Command.h"
#include "platform/tween/Tween.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// Introduces the player to the other member of the room. The keys and their order are the wire format.
struct SetupNetworkPlayerCommand : Command {
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<FindMatchAction> findMatchAction;
    Inject<IPlayerModel> playerModel;
    Inject<IFacebookService> facebookService;

    void Execute() {
        const IPlayerModel& player = *playerModel;
        // The bet, the power mode and the event fields come from the pending request, so
        // findMatchAction must still hold the request that led to this room.
        const ActionData& request = findMatchAction->actionData;
        // The JSON library turns a list into an object when each entry is a pair that starts with
        // a string; one entry of another shape would make it an array, and the string subscripts
        // below would throw. The title context must hold a player here, because value() throws on
        // an empty optional, while a missing entity id or tournament id is sent as an empty
        // string.
        Json record = {
            {"playerId", player.id},
            {"displayName", player.name},
            {"countryId", player.countryId},
            {"eloScore", player.eloScore},
            {"league", player.league},
            {"trophies2", player.trophies2},
            {"dailyEventRing", player.dailyEventRing},
            {"dailyStarsReceived", player.dailyStarsReceived},
            {"Avatar", player.avatarId},
            {"AvatarBgColor", player.avatarBgColorId},
            {"totalGamesWon", player.totalGamesWon},
            {"totalGamesLost", player.totalGamesLost},
            {"totalGamesDrawn", player.totalGamesDrawn},
            {"creationDate", player.creationDate},
            {"lastSeen", TimeUtil::unixTimestampMilliseconds()},
            {"totalEarnings", player.totalEarnings},
            {"activeSkinId", player.activeSkinId},
            {"entityId", veltria->TitleContext.player.value().accountInfo.entityId.value_or("")},
            {"moodId", player.selectedEmojiId},
            {"betValue", request.betValue},
            {"powerMode", request.powerMode},
            {"isEventMatch", request.isEventMatch},
            {"tournamentId", request.tournamentId.value_or("")},
        };
        // The key is left out without a login, but with a login and no id it is sent as an empty
        // string.
        if (facebookService->isLoggedIn()) record["FBid"] = facebookService->GetFacebookId().value_or("");
        // Without an uploaded picture the key is absent, not empty.
        if (!player.uploadedPicId.empty()) record["uploadedPicId"] = player.uploadedPicId;
        // Added after the two optional keys to keep its place in the order.
        record["lifetimeDailyStarsReceivedLevel"] = player.lifeTimeStarsReceivedLevel;
        veltria->Multiplayer.UpdatePlayerProperties(record);
    }
};

/// Agrees the start time and waits for it, so that both players' clocks start together.
struct GetGameStartTimeCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<IServerClock> serverClock;
    Inject<IChessAiService> chessAiService;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<GetGameStartTimeFailedSignal> getGameStartTimeFailedSignal;
    Inject<StartGameSignal> startGameSignal;

    Routine Execute() {
        // The call returns just a result; the start time itself is read from the active match
        // afterwards.
        const BackendResult result = co_await backendService->GetGameStartTime();
        // A cancelled request ends without a signal, while other failures are announced; in both
        // cases the game does not start.
        if (result == BackendResult::CANCELED) co_return;
        if (result != BackendResult::SUCCESS) co_return getGameStartTimeFailedSignal->Dispatch();

        // Kept so that the match can be recognised after the wait. activeMatch must be set when
        // the request succeeds.
        const MatchInfoPtr match = matchInfoModel->activeMatch;
        // The start time is compared with the server's clock, so an error in the device's own
        // clock does not shift the start. With a start at 10500 and the clock at 8000 the wait is
        // 2500 ms; at 11000 it is -500 and the game starts at once.
        const std::int64_t wait = match->gameStartTimeMilliseconds - serverClock->currentTimestamp();
        // The cast comes before the division to keep the fraction: 2500 ms gives 2.5 seconds,
        // where whole numbers would give 2.
        if (wait > 0) co_await RealSeconds(static_cast<double>(wait) / 1000);
        // If the match was dropped or replaced during the wait, starting now would start the wrong
        // game or none.
        if (match != matchInfoModel->activeMatch) co_return;
        // Belongs to a fresh start: a resumed match goes straight to StartGameSignal and passes
        // this call by.
        chessAiService->AiMoveRequestInit();
        startGameSignal->Dispatch();
    }
};

struct StartGameCommand : Command {
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IChatModel> chatModel;
    Inject<IFacebookService> facebookService;
    Inject<IAnalyticsService> analyticsService;
    Inject<UpdateOfferDrawSignal> updateOfferDrawSignal;
    Inject<Multiplayer::ChessboardEventSignal> chessboardEventSignal;
    Inject<Multiplayer::EnableGameChatSignal> enableGameChatSignal;

    void Execute() {
        // Comes before the check for a match, so it takes effect even when there is no game to
        // start.
        Tween::KillAll(true);
        const MatchInfoPtr match = matchInfoModel->activeMatch;
        if (!match) return;
        const std::string opponentId = match->opponentPublicProfile->playerId;
        preferencesModel->isLobbyLoadedFirstTime = true;
        // Sends the draw offer as the match holds it, so an offer still open when the game was
        // interrupted reaches the view again.
        updateOfferDrawSignal->Dispatch({match->drawOfferStatus, match->drawOfferedBy, opponentId, match->challengeId});
        chessboardEventSignal->Dispatch(Multiplayer::ChessboardEvent::GAME_STARTED);

        // Looked up with find, because the subscript operator would insert an entry for the
        // opponent. The entry's presence is what counts as unread: an entry of 3 gives true and 3,
        // no entry gives false and 0, and an entry of 0 would give true and 0.
        const auto unread = chatModel->hasUnreadMessages.find(opponentId);
        const bool hasUnread = unread != chatModel->hasUnreadMessages.end();
        // Muting does not outlast a start, a resume included; it is lifted before the chat is
        // enabled, so listeners find it off.
        chatModel->isMute = false;
        enableGameChatSignal->Dispatch({.hasUnreadMessages = hasUnread,
                                        .unreadMessagesCount = hasUnread ? unread->second : 0,
                                        .isChatEnabled = true,
                                        .playerId = playerModel->id,
                                        .opponentId = opponentId});
        chatModel->hasEngagedChat = false;
        analyticsService->ScreenVisit(AnalyticsScreen::quick_match, facebookService->isLoggedIn(), match->isBotMatch());
    }
};

} // namespace

void BindStartGame(Injector& injector) {
    injector.BindCommand<SetupNetworkPlayerSignal, SetupNetworkPlayerCommand>();
    injector.BindCommand<GetGameStartTimeSignal, GetGameStartTimeCommand>();
    injector.BindCommand<StartGameSignal, StartGameCommand>();
}

} // namespace Quorvex
