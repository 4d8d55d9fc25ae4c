#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "core/Command.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

struct ShowFindMatchCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;

    void Execute(const ActionData& request) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MULTIPLAYER);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MULTIPLAYER_FIND_DLG);

        const auto tournament =
            request.tournamentId ? tournamentsModel->GetJoinedTournament(*request.tournamentId) : nullptr;
        updateFindViewSignal->Dispatch({.player = PlayerCard(),
                                        .opponent = OpponentCard(request),
                                        .powerMode = request.powerMode,
                                        .gameMode = request.action,
                                        .bettingCoins = request.betValue,
                                        .isTournamentMatch = request.tournamentId.has_value(),
                                        .isTicketSpent = tournament && tournament->matchesPlayedCount > 0,
                                        .isEventMatch = request.isEventMatch});
    }

    ProfileVO PlayerCard() const {
        const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league));
        return {.playerPic = picsModel->GetPlayerPic(playerModel->id),
                .avatarId = playerModel->avatarId,
                .avatarColorId = playerModel->avatarBgColorId,
                .leagueBorder = league ? league->ringSprite : Picture(),
                .dailyEventRing = playerModel->dailyEventRing};
    }

    std::optional<ProfileVO> OpponentCard(const ActionData& request) const {
        if (FindMatchAction::IsRandomMatch(request.action)) return std::nullopt;
        const FriendPtr known = playerModel->GetFriend(request.opponentId);
        if (!known) {
            return ProfileVO{.playerPic = picsModel->GetPlayerPic(request.opponentId),
                             .playerId = request.opponentId,
                             .avatarId = request.avatarId,
                             .avatarColorId = request.avatarBgColor};
        }
        const PublicProfile& profile = *known->publicProfile;
        return ProfileVO{.playerPic = profile.profilePicture,
                         .playerId = request.opponentId,
                         .avatarId = profile.avatarId,
                         .avatarColorId = profile.avatarBgColorId,
                         .leagueBorder = profile.leagueBorder,
                         .dailyEventRing = profile.dailyEventRing};
    }
};

/// Opens the profile of the current opponent, or of the last one.
struct ShowInGameProfileCommand : Command {
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<IServerClock> serverClock;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateProfileDialogSignal> updateProfileDialogSignal;

    void Execute() {
        const MatchInfoPtr match =
            matchInfoModel->activeMatch ? matchInfoModel->activeMatch : matchInfoModel->lastCompletedMatch;
        if (!match) return;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_PROFILE_DLG);

        ProfileDialogVO dialog = Describe(*match->opponentPublicProfile);
        dialog.isBot = match->isBotMatch();
        if (const FriendPtr known = playerModel->GetFriend(dialog.playerId)) {
            dialog.playerWinsCount = known->gamesWon;
            dialog.opponentWinsCount = known->gamesLost;
            dialog.playerDrawsCount = dialog.opponentDrawsCount = known->gamesDrawn;
            dialog.totalGamesCount = known->gamesWon + known->gamesLost + known->gamesDrawn;
            dialog.friendType = known->friendType;
        }
        updateProfileDialogSignal->Dispatch(dialog);
    }

    ProfileDialogVO Describe(const PublicProfile& opponent) const {
        return {.playerId = opponent.playerId,
                .playerProfilePic = picsModel->GetPlayerPic(playerModel->id),
                .playerAvatarId = playerModel->avatarId,
                .playerAvatarColor = playerModel->avatarBgColorId,
                .playerProfileName = playerModel->name,
                .playerElo = playerModel->eloScore,
                .playerCountryCode = playerModel->countryId,
                .oppProfilePic = opponent.profilePicture,
                .oppAvatarId = opponent.avatarId,
                .oppAvatarColor = opponent.avatarBgColorId,
                .oppProfileName = opponent.name,
                .oppElo = opponent.eloScore(),
                .oppCountryCode = opponent.countryId,
                .oppPlayingSinceDate = opponent.creationDateShort,
                .oppLastSeen = TimeUtil::DateTimeToRelativeTime(opponent.lastSeenDateTime.ToLocalTime()),
                .opponentLeagueBorder = opponent.leagueBorder,
                .dailyEventRing = opponent.dailyEventRing,
                .oppTotalGamesWon = opponent.totalGamesWon,
                .oppTotalGamesLost = opponent.totalGamesLost,
                .oppTotalGamesDrawn = opponent.totalGamesDrawn,
                .oppOnline = opponent.isOnline,
                .oppActive = opponent.isActive(serverClock->currentTimestamp()),
                .trophies = opponent.trophies2,
                .league = opponent.league,
                .lifetimeStarsReceivedLevel = opponent.lifetimeStarsReceivedLevel,
                .totalEarnings = opponent.totalEarnings,
                .activeSkinId = opponent.activeSkinId,
                .inGame = true};
    }
};

} // namespace

void BindOpponentCommands(Injector& injector) {
    injector.BindCommand<ShowFindMatchSignal, ShowFindMatchCommand>();
    injector.BindCommand<ShowInGameProfileSingal, ShowInGameProfileCommand>();
}

} // namespace Quorvex
