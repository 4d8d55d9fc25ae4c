/*
 * Drives the search for an opponent from the request to a found match or to giving up. UpdateFind
 * fills the dialog and starts the countdown, which a found match stops. If the countdown runs out
 * or the start time cannot be had, FindMatchBail reports the abandoned search, loads the lobby and
 * refunds the gems paid for power mode. The isSearching flag ties these paths together, so that
 * one search is given up at most once, and not after the dialog is hidden.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/MatchAnalyticsSignal.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/TimeControl.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/social/PictureSignals.h"
#include "core/Clock.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/screen/FindDialog.h"
#include "platform/scene/Context.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Multiplayer {
namespace {

/// Runs the search's countdown, and gives the search up when that ends or the match cannot start.
class FindMediator : public ScreenMediator<FindDialog, NavigatorViewId::MULTIPLAYER_FIND_DLG> {
public:
    void OnRegister() override {
        Listen(updateFindViewSignal, &FindMediator::UpdateFind);
        Listen(matchFoundSignal, &FindMediator::OnMatchFound);
        Listen(getGameStartTimeFailedSignal, &FindMediator::FindMatchBail);
        Listen(updateFriendPicSignal,
               [this](const std::string& id, const Picture& picture) { view.SetProfilePicById(id, picture); });
    }

private:
    void OnShow() override {
        toggleLeaderboardViewNavButtons->Dispatch(true);
        toggleBannerSignal->Dispatch(true);
        view.Show();
        pauseNotificationsSignal->Dispatch(true);
    }

    // Stops the search as well as hiding the dialog, or the countdown could run out later and load
    // the lobby over another screen. It also lifts the pause on notifications that OnShow set.
    void OnHide() override {
        StopSearch();
        view.Hide();
        pauseNotificationsSignal->Dispatch(false);
    }

    void UpdateFind(FindViewVO vo) {
        // A request that comes while another view is current starts no countdown.
        if (!IsCurrent()) return;
        // A new request replaces the old one. Its countdown must stop, or it would run out first
        // and give up the new search. The flag is set only afterwards, because StopSearch clears
        // it.
        StopSearch();
        isSearching = true;
        // The player's own seat is filled from the player model, over whatever the request holds
        // in these fields.
        vo.player.playerId = playerModel->id;
        vo.player.playerName = playerModel->name;
        vo.player.countryId = playerModel->countryId;
        vo.player.eloScore = playerModel->eloScore;
        view.UpdateFind(vo, TimeControl::Of(findMatchAction->actionData.EffectiveActionCode()).minutes);
        CountDown(vo.timeoutSeconds);
    }

    // Measures the time left against a fixed end instead of counting waits, so late wake-ups do
    // not add up. With 30 seconds and a wake-up after 1.2, 28.8 are left and 29 is shown. A wait
    // lasts at most 1 second, and less when less is left. A timeout of 0 or below skips the loop
    // and gives up at once.
    Routine CountDown(int seconds) {
        const double end = Clock::UnscaledTime() + seconds;
        for (double left = seconds; left > 0; left = end - Clock::UnscaledTime()) {
            view.ShowTimeLeft(std::round(left));
            co_await RealSeconds(std::min(left, 1.0));
        }
        FindMatchBail();
    }

    // Stops the countdown but leaves isSearching set, so that a failure to get the start time can
    // still end the search after an opponent is found. The music fades to silence here;
    // GameMediator brings it back when the game screen is hidden.
    void OnMatchFound(const ProfileVO& opponent) {
        StopAllRoutines();
        view.MatchFound(opponent);
        audioService->AdjustVolume(0, IAudioService::musicFadeSeconds);
    }

    void StopSearch() {
        isSearching = false;
        StopAllRoutines();
    }

    void FindMatchBail() {
        // StopSearch clears this flag, so a failure signal that follows the end of the countdown
        // causes no second event and no second refund.
        if (!isSearching) return;
        StopSearch();
        // A copy, so that the analytics and the refund still describe this search if a listener
        // changes the stored request.
        const auto request = findMatchAction->actionData;
        findMatchAbandonedSignal->Dispatch();
        matchAnalyticsSignal->Dispatch(
            {AnalyticsContext::failed, AnalyticsEventId::match_find, FriendTypeOf(request), MatchTypeOf(request)});
        loadLobbySignal->Dispatch();
        // Nothing stays due, since the refund is paid just below. A request that paid no gems gets
        // none back.
        preferencesModel->powerModeRefundDue = 0;
        if (request.powerModeGemsPaid > 0)
            backendService->AddGems(request.powerModeGemsPaid,
                                    {{"reason", Quorvex::Wire::Rewards::Grant::PowerModeRefund}});
    }

    // Names the time control for analytics. The actions with fixed answers are sorted out first,
    // and an accepted invitation gives an empty name; the rest take their label from the action
    // code.
    static std::string MatchTypeOf(const ActionData& request) {
        if (request.action == ToString(ActionCode::Accept)) return {};
        if (request.action == ToString(ActionCode::RandomLong)) return "classic";
        if (request.action == ToString(ActionCode::RandomBot)) return "5m";
        return TimeControl::Of(request.action).Label();
    }

    // A bot game is kept out of "random" although its action may count as a random match. It goes
    // on to the friend lookup, so a bot that is not among the player's friends is reported as
    // "community". So is a friend of any other type than the two named here.
    std::string FriendTypeOf(const ActionData& request) const {
        if (FindMatchAction::IsRandomMatch(request.action) && request.action != ToString(ActionCode::RandomBot))
            return "random";
        const auto opponent = playerModel->GetFriend(request.opponentId);
        if (opponent && opponent->friendType == Friend::FRIEND_TYPE_SOCIAL) return "friends_facebook";
        if (opponent && opponent->friendType == Friend::FRIEND_TYPE_FAVOURITE) return "friends_community";
        return "community";
    }

    /// From the request until the game starts or the search is given up.
    bool isSearching = false;

    Inject<FindMatchAction> findMatchAction;
    Inject<IAudioService> audioService;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IVLBackendService> backendService;

    Inject<FindMatchAbandonedSignal> findMatchAbandonedSignal;
    Inject<GetGameStartTimeFailedSignal> getGameStartTimeFailedSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<MatchAnalyticsSignal> matchAnalyticsSignal;
    Inject<MatchFoundSignal> matchFoundSignal;
    Inject<PauseNotificationsSignal> pauseNotificationsSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<ToggleLeaderboardViewNavButtons> toggleLeaderboardViewNavButtons;
    Inject<UpdateFindViewSignal> updateFindViewSignal;
    Inject<UpdateFriendPicSignal> updateFriendPicSignal;
};

} // namespace

void BindFindDialog(Context& context) {
    // These signals can bring the dialog into being, as each needs its mediator to act. A friend's
    // picture does not, since it matters only to a dialog already made.
    context.AddViewOnDemand<FindDialog, FindMediator>(Layer::Dialogs, {&Context::WakeOn<UpdateFindViewSignal>,
                                                                       &Context::WakeOn<MatchFoundSignal>,
                                                                       &Context::WakeOn<GetGameStartTimeFailedSignal>});
    ReleaseInLobby<FindDialog, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
