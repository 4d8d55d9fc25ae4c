/*
 * Opens two dialogs that show an opponent and fills them: the find dialog at the start of a
 * search, and the profile dialog for a match's opponent. Both commands navigate first and then
 * dispatch an update signal with the data. The find dialog gets a card for the player and, unless
 * the match is random, one for the opponent, taken from the friend's record if there is one and
 * from the request otherwise. FindMatchCommand dispatches the signal behind the find dialog and
 * reads the current view right after, so the navigation has to happen within Execute.
 */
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

namespace Quorvex {
namespace {

struct ShowFindMatchCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;

    void Execute(const ActionData& request) {
        // The dialog's event comes second, so that the dialog and not the multiplayer view ends up
        // as the current one.
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MULTIPLAYER);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MULTIPLAYER_FIND_DLG);

        // Null both without a tournament id and when no joined tournament has that id;
        // isTicketSpent is then false. In a joined tournament it is false with 0 matches played
        // and true from 1 on.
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
        // Looked up by the number as text, so league 3 asks for "3". A league without sprites
        // gives an empty border.
        const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league));
        return {.playerPic = picsModel->GetPlayerPic(playerModel->id),
                .avatarId = playerModel->avatarId,
                .avatarColorId = playerModel->avatarBgColorId,
                .leagueBorder = league ? league->ringSprite : Picture(),
                .dailyEventRing = playerModel->dailyEventRing};
    }

    std::optional<ProfileVO> OpponentCard(const ActionData& request) const {
        // The empty result stands for an opponent who is not known before the search ends.
        if (FindMatchAction::IsRandomMatch(request.action)) return std::nullopt;
        const FriendPtr known = playerModel->GetFriend(request.opponentId);
        // For a player who is not a friend, the request supplies the avatar, and the league border
        // and event ring keep their defaults.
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
        // Checked before navigating, so the dialog does not open without an opponent to show.
        if (!match) return;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_PROFILE_DLG);

        const PublicProfile& opponent = *match->opponentPublicProfile;
        const FriendPtr known = playerModel->GetFriend(opponent.playerId);
        // The friend pointer is null for an opponent who is not a friend, while the profile comes
        // from the match in both cases.
        ProfileDialogVO dialog = DescribeForProfileDialog(*playerModel, opponent.playerId, opponent, known.get(),
                                                          serverClock->currentTimestamp());
        dialog.playerProfilePic = picsModel->GetPlayerPic(playerModel->id);
        dialog.oppProfilePic = opponent.profilePicture;
        dialog.isBot = match->isBotMatch();
        dialog.inGame = true;
        updateProfileDialogSignal->Dispatch(dialog);
    }
};

} // namespace

void BindOpponentCommands(Injector& injector) {
    injector.BindCommand<ShowFindMatchSignal, ShowFindMatchCommand>();
    injector.BindCommand<ShowInGameProfileSingal, ShowInGameProfileCommand>();
}

} // namespace Quorvex
