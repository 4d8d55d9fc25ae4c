/*
 * Gathers what is known of a player into one `ProfileDialogVO` and hands it to the profile dialog.
 * It first asks for the dialog to be shown and then sends the data by signal, all in one go
 * without waiting.
 */
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "core/Command.h"
#include "utils/IServerClock.h"

namespace Quorvex {
namespace {

/// Opens the profile of a player in one of the lists.
class ShowProfileDialogCommand : public Command {
public:
    void Execute(const std::string& playerId, LongPlayStatus longPlayStatus) {
        const FriendPtr record = playerModel->GetFriend(playerId);
        // An unknown player ends the command before navigation, so no empty dialog opens.
        if (!record) return;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_PROFILE_DLG);

        ProfileDialogVO vo = DescribeForProfileDialog(*playerModel, playerId, *record->publicProfile, record.get(),
                                                      serverClock->currentTimestamp());
        // Both pictures come from the model as they are, and none is requested here.
        vo.playerProfilePic = picsModel->GetPlayerPic(playerModel->id);
        vo.oppProfilePic = picsModel->GetPlayerPic(playerId);
        // Whoever is not a friend counts as community, which makes the dialog offer adding and
        // disable blocking.
        vo.isCommunity = !playerModel->friends.ContainsKey(playerId);
        vo.longPlayStatus = static_cast<int>(longPlayStatus);
        updateProfileDialogSignal->Dispatch(vo);
    }

private:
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
