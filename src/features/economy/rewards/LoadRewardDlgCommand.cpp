/*
 * Looks up an inbox message by id, copies it into a reward object and opens the dialog that fits
 * its type. Execute fills the fields common to all types; OpenDialog adds those that a single type
 * needs, then dispatches a navigator event and an update signal carrying the data. The caller's
 * close signal travels along to the dialog, as the command does not wait for the player.
 */
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/NotificationSignals.h"
#include "core/Command.h"
#include "core/Log.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

using namespace TournamentConstants;

// Turns a message's tournament type into a name. A type that is not listed gives an empty name in
// AddTournament.
const OrderedDictionary<std::string, std::string> TOURNAMENT_NAMES{{TournamentType::MIN_1, TournamentName::MIN_1},
                                                                   {TournamentType::MIN_5, TournamentName::MIN_5},
                                                                   {TournamentType::MIN_10, TournamentName::MIN_10}};
const OrderedDictionary<std::string, std::string> CHEST_NAMES{
    {ChestType::COMMON, "Common Chest"}, {ChestType::EPIC, "Epic Chest"}, {ChestType::RARE, "Rare Chest"}};

/// Opens the dialog of one inbox message. The dialog dispatches the close signal when the player is done.
class LoadRewardDlgCommand : public Command {
public:
    void Execute(const std::string& inboxMessageId, const std::shared_ptr<Signal<>>& onCloseSignal) {
        message = inboxModel->items.GetOr(inboxMessageId, nullptr);
        // An id without a message opens nothing.
        if (!message) return;

        reward.type = message->type;
        reward.msgId = inboxMessageId;
        reward.league = message->league;
        reward.onCloseSignal = onCloseSignal;
        for (const auto& [shortCode, quantity] : message->rewards) {
            const Picture icon = Sprites::StoreIcon(shortCode);
            // An item without a store icon gets a general picture, so that its row is not left
            // blank.
            reward.items.push_back({shortCode, quantity, icon ? icon : Picture("moods/Smile")});
        }
        OpenDialog();
    }

private:
    // The order of the two dispatches depends on the branch. The league and social promotions
    // update their view before the navigator is asked to show it; the others navigate first and
    // update afterwards. A new type needs a branch here, or it ends in the warning below.
    void OpenDialog() {
        using namespace InboxMessageType;
        if (reward.type == REWARD_TOURNAMENT_END) {
            // The extra fields must be in place before the update signal goes out, since the
            // reward object is what it carries.
            AddTournament();
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CHAMPIONSHIP_RESULT_DLG);
            updateChampionshipResultDlgSignal->Dispatch(reward);
        } else if (reward.type == REWARD_LEAGUE_PROMOTION) {
            // This dialog shows the player as well, so the profile is filled in before the
            // dispatch.
            AddPlayerProfile();
            updateLeaguePromotionDlgViewSignal->Dispatch(reward);
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LEAGUE_PROMOTION_DLG);
        } else if (reward.type == REWARD_SOCIAL_STARS_LEVEL_PROMOTION) {
            updateSocialLevelUpDlgViewSignal->Dispatch(reward);
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SOCIAL_STARS_LEVEL_UP_DLG);
        } else if (reward.type == REWARD_DAILY_LEAGUE) {
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_DAILY_REWARD_DLG);
            updateRewardDlgViewSignal->Dispatch(reward);
        } else if (reward.type == NOTIFICATION_PERMISSION) {
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_NOTIFICATION_PERMISSION_DLG);
            // This dialog gets only the close signal, not the whole reward.
            updateNotifcationPermissionViewSignal->Dispatch(reward.onCloseSignal);
            // This is the one branch that removes its message from the inbox, which it does as
            // soon as the dialog has been requested. The other branches leave the message where it
            // is. msgId can be dereferenced because Execute set it.
            inboxModel->items.Remove(*reward.msgId);
            preferencesModel->isNotificationPermissionShown = true;
        } else {
            // Covers types without a branch: no dialog is requested, and the log names the type.
            Log::Warning("LoadRewardDlgCommand() Unhandled message type: {}", reward.type);
        }
    }

    void AddTournament() {
        reward.tournamentId = message->tournamentId;
        reward.tournamentName = TOURNAMENT_NAMES.GetOr(message->tournamentType, "");
        // For a chest type missing from the table, chestName keeps its default, while the image is
        // still looked up by type.
        if (const std::string* name = CHEST_NAMES.TryGetValue(message->chestType)) reward.chestName = *name;
        reward.chestImage = Sprites::Chest(message->chestType, true);
        reward.trophiesCount = message->trophiesCount;
        reward.rankCount = message->rankCount;
    }

    // Builds the profile from the local player's own data, not from the message.
    void AddPlayerProfile() {
        ProfileVO& profile = reward.playerProfile;
        profile.playerPic = picsModel->GetPlayerPic(playerModel->id);
        profile.playerName = playerModel->name;
        profile.avatarId = playerModel->avatarId;
        profile.avatarColorId = playerModel->avatarBgColorId;
        // The league art is looked up by the league number as text, so league 4 becomes "4". If
        // there is none, the border keeps its default.
        if (const LeagueAsset* art = tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league)))
            profile.leagueBorder = art->ringSprite;
    }

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateChampionshipResultDlgSignal> updateChampionshipResultDlgSignal;
    Inject<UpdateLeaguePromotionDlgViewSignal> updateLeaguePromotionDlgViewSignal;
    Inject<UpdateSocialLevelUpDlgViewSignal> updateSocialLevelUpDlgViewSignal;
    Inject<UpdateRewardDlgViewSignal> updateRewardDlgViewSignal;
    Inject<UpdateNotifcationPermissionViewSignal> updateNotifcationPermissionViewSignal;
    Inject<IInboxModel> inboxModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ITournamentsModel> tournamentsModel;

    // Execute sets these two before it calls OpenDialog, and the helpers read and extend them
    // instead of taking parameters. AddTournament relies on message not being null, which the
    // early return in Execute ensures.
    InboxMessagePtr message;
    RewardDlgVO reward;
};

} // namespace

void BindLoadRewardDlgCommand(Injector& injector) {
    injector.BindCommand<LoadRewardDlgViewSignal, LoadRewardDlgCommand>();
}

} // namespace Quorvex
