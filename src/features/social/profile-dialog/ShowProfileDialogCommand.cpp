#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "core/Command.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

/// Opens the profile of a player in one of the lists.
class ShowProfileDialogCommand : public Command {
public:
    void Execute(const std::string& playerId, LongPlayStatus longPlayStatus) {
        const FriendPtr record = playerModel->GetFriend(playerId);
        if (!record) return;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_PROFILE_DLG);

        ProfileDialogVO vo;
        vo.playerId = playerId;
        vo.isCommunity = !playerModel->friends.ContainsKey(playerId);
        vo.longPlayStatus = static_cast<int>(longPlayStatus);
        FillPlayer(vo);
        FillViewedPlayer(vo, *record->publicProfile);
        FillHeadToHead(vo, *record);
        updateProfileDialogSignal->Dispatch(vo);
    }

private:
    void FillPlayer(ProfileDialogVO& vo) const {
        vo.playerProfilePic = picsModel->GetPlayerPic(playerModel->id);
        vo.playerProfileName = playerModel->name;
        vo.playerAvatarId = playerModel->avatarId;
        vo.playerAvatarColor = playerModel->avatarBgColorId;
        vo.playerElo = playerModel->eloScore;
        vo.playerCountryCode = playerModel->countryId;
    }

    void FillViewedPlayer(ProfileDialogVO& vo, const PublicProfile& profile) const {
        vo.oppProfilePic = picsModel->GetPlayerPic(vo.playerId);
        vo.oppProfileName = profile.name;
        vo.oppAvatarId = profile.avatarId;
        vo.oppAvatarColor = profile.avatarBgColorId;
        vo.oppElo = profile.eloScore();
        vo.oppCountryCode = profile.countryId;
        vo.oppPlayingSinceDate = profile.creationDateShort;
        vo.oppLastSeen = TimeUtil::DateTimeToRelativeTime(profile.lastSeenDateTime.ToLocalTime());
        vo.oppTotalGamesWon = profile.totalGamesWon;
        vo.oppTotalGamesLost = profile.totalGamesLost;
        vo.oppTotalGamesDrawn = profile.totalGamesDrawn;
        vo.oppOnline = profile.isOnline;
        vo.oppActive = profile.isActive(serverClock->currentTimestamp());
        vo.opponentLeagueBorder = profile.leagueBorder;
        vo.dailyEventRing = profile.dailyEventRing;
        vo.trophies = profile.trophies2;
        vo.league = profile.league;
        vo.lifetimeStarsReceivedLevel = profile.lifetimeStarsReceivedLevel;
        vo.totalEarnings = profile.totalEarnings;
        vo.activeSkinId = profile.activeSkinId;
    }

    static void FillHeadToHead(ProfileDialogVO& vo, const Friend& record) {
        vo.playerWinsCount = record.gamesWon;
        vo.opponentWinsCount = record.gamesLost;
        vo.playerDrawsCount = vo.opponentDrawsCount = record.gamesDrawn;
        vo.totalGamesCount = record.gamesWon + record.gamesLost + record.gamesDrawn;
        vo.friendType = record.friendType;
    }

    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<IServerClock> serverClock;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateProfileDialogSignal> updateProfileDialogSignal;
};

} // namespace

void BindShowProfileDialog(Injector& injector) {
    injector.BindCommand<ShowProfileDialogSignal, ShowProfileDialogCommand>();
}

} // namespace Quorvex
