/*
 * Loads the lobby in two stages that share one flag. At the start, PrepareLobbyCommand sets the
 * look, refreshes the parts and raises the flag. The next LoadLobbyCommand takes the flag down
 * and, if it was up, only has to show the lobby; otherwise it sets the look, shows the lobby and
 * then refreshes the parts itself. Both inherit the refresh from LobbyPartsRefresh, which sends
 * one signal after another, among them the one that runs LoadOwnProfileCommand. Each load ends
 * with the promotion step and the dialogs that suit the last match.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/competition/LeagueSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/economy/SkinSignals.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/ProfileSignals.h"
#include "core/Command.h"
#include "core/Promise.h"
#include "features/lobby/LobbyRecords.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"

#include <utility>

namespace Quorvex {
namespace {

// Runs on LoadOwnProfileSignal, which the refresh of the parts sends. It copies what the models
// and the sign-in services hold at that moment into one record, so a later change of the player
// shows only after another dispatch.
struct LoadOwnProfileCommand : Command {
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<UpdateLeagueProfileSignal> updateLeagueProfileSignal;
    Inject<IPicsModel> picsModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> appleService;

    void Execute() {
        const IPlayerModel& player = *playerModel;
        const std::string league = std::to_string(player.league);
        const LeagueAsset* leagueAsset = tournamentsModel->GetLeagueSprites(league);

        ProfileVO profile;
        profile.playerPic = picsModel->GetPlayerPic(player.id);
        profile.playerName = player.name;
        profile.isFacebookLoggedIn = facebookService->isLoggedIn();
        profile.isAppleSignedIn = appleService->IsSignedIn();
        profile.isAppleSignInSupported = appleService->IsSupported();
        profile.eloScore = player.eloScore;
        profile.countryId = player.countryId;
        profile.playerId = player.id;
        profile.avatarId = player.avatarId;
        profile.avatarColorId = player.avatarBgColorId;
        // A league without an asset gets an empty picture, so the rest of the profile still
        // reaches the view.
        profile.leagueBorder = leagueAsset ? leagueAsset->ringSprite : Picture();
        profile.trophies2 = player.trophies2;
        profile.dailyEventRing = player.dailyEventRing;
        profile.dailyStarsReceived = player.dailyStarsReceived;
        profile.dailySocialLevel = player.dailyStarsReceivedLevel();
        profile.selectedEmojiId = player.selectedEmojiId;

        updateProfileSignal->Dispatch(profile);
        // The league goes out as text, in the same form that GetLeagueSprites takes above.
        updateLeagueProfileSignal->Dispatch(league);
    }
};

/// Whether the start has refreshed the lobby's parts behind the splash for the load that follows.
struct LobbyPartsPrepared {
    // Good for one load: LoadLobbyCommand resets it as it reads it, so every later arrival
    // refreshes the parts anew unless the start prepares them again.
    bool behindSplash = false;
};

/// Refreshes each of the lobby's parts by a signal, whether or not the lobby shows.
class LobbyPartsRefresh : public Command {
protected:
    /// What goes before the lobby shows.
    void SetLook() {
        toggleBannerSignal->Dispatch(false);
        setSkinSignal->Dispatch(playerModel->activeSkinId);
    }

    void RefreshParts() {
        resetActiveMatchSignal->Dispatch();
        loadGameSignal->Dispatch();
        // Which messages are due is judged by the server clock's time at this moment, so the count
        // can change between two refreshes even if the inbox does not.
        updateInboxMessageCountViewSignal->Dispatch(inboxModel->DueCount(serverClock->currentTimestamp()));
        showLobbyCrossPromoSignal->Dispatch();
        DispatchFriendSignals();
        updateMenuViewSignal->Dispatch(MakeLobbyVO(*cpuGameModel, *playerModel, *appInfoModel));
        loadOwnProfileSignal->Dispatch();
        updateDailyEventLobbyStateSignal->Dispatch(MakeDailyEventLobbyVO(*playerModel, *settingsModel));
        // Its command loads the speed-chess card as well once the career card is done, which is
        // why no signal for that card is sent here.
        loadCareerCardSignal->Dispatch();
    }

    // Both commands must be given the same instance; with one each, the load would never see that
    // the start had done the work.
    Inject<LobbyPartsPrepared> prepared;
    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;

private:
    void DispatchFriendSignals() {
        // Either sign-in is enough to hide the offer to connect.
        friendsShowConnectFacebookSignal->Dispatch(!facebookService->isLoggedIn() && !appleService->IsSignedIn());
        // The loop walks its own copy of the friends, so a listener that adds or removes a friend
        // cannot invalidate it. The signal takes the record first and the id second, the reverse
        // of the map's order.
        for (const auto& [id, record] : FriendMap(playerModel->friends))
            updateFriendBarSignal->Dispatch(record, id);
    }

    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<SetSkinSignal> setSkinSignal;
    Inject<Multiplayer::ResetActiveMatchSignal> resetActiveMatchSignal;
    Inject<CPU::LoadGameSignal> loadGameSignal;
    Inject<UpdateInboxMessageCountViewSignal> updateInboxMessageCountViewSignal;
    Inject<ShowLobbyCrossPromoSignal> showLobbyCrossPromoSignal;
    Inject<FriendsShowConnectFacebookSignal> friendsShowConnectFacebookSignal;
    Inject<UpdateFriendBarSignal> updateFriendBarSignal;
    Inject<UpdateMenuViewSignal> updateMenuViewSignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    Inject<UpdateDailyEventLobbyStateSignal> updateDailyEventLobbyStateSignal;
    Inject<LoadCareerCardSignal> loadCareerCardSignal;

    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> appleService;
    Inject<ISettingsModel> settingsModel;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<IInboxModel> inboxModel;
    Inject<IServerClock> serverClock;
};

/// The start refreshes the lobby's parts a frame before it loads the lobby, while the splash still covers it, so
/// that the frame that shows the lobby has only the show to do.
struct PrepareLobbyCommand : LobbyPartsRefresh {
    void Execute() {
        // Leaving here keeps the flag down, so a load that comes later does the full refresh.
        if (appInfoModel->isReconnecting == DisconnectStates::LONG_DISCONNET) return;
        SetLook();
        RefreshParts();
        // Raised last, once every signal of the refresh has been sent.
        prepared->behindSplash = true;
    }
};

/// The one way into the lobby: shows it, refreshes each of its parts and opens the dialog that follows an arrival.
class LoadLobbyCommand : public LobbyPartsRefresh {
public:
    void Execute() {
        // A hard reconnect has emptied the models, and loads the lobby itself once the sign-in has filled them again.
        if (appInfoModel->isReconnecting == DisconnectStates::LONG_DISCONNET) return;
        // Parts refreshed behind the splash fill themselves again from what they hold as they show.
        const bool partsPrepared = std::exchange(prepared->behindSplash, false);
        // The look has to be set before the navigator event, or the lobby would appear with the
        // former skin. On the launch the flag is true, and both this and the refresh below are
        // skipped; on a return from a match it is false, and the order is look, show, parts.
        if (!partsPrepared) SetLook();
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LOBBY);
        if (!partsPrepared) RefreshParts();

        // Only the launch's own promotion step offers the update banner.
        appInfoModel->showGameUpdateBanner = false;
        // Sent after the banner flag is cleared, so a handler that reads the flag during this load
        // finds it false.
        loadPromotionSignal->Dispatch();
        ShowClosingDialog();
    }

private:
    // After an event match the daily event's dialog opens alone, once for that match. On any other
    // arrival, including a second one with the same match, the career dialog is requested, and the
    // daily event's dialog after it if the event has expired.
    void ShowClosingDialog() {
        const MatchInfoPtr lastMatch = matchInfoModel->lastCompletedMatch;
        if (lastMatch && lastMatch->isEventMatch && !lastMatch->autoEventDlgShown) {
            // Marked before the dispatch, so that a lobby load set off by the dialog cannot open
            // it again for this match.
            lastMatch->autoEventDlgShown = true;
            loadDailyEventDlgSignal->Dispatch(true);
            return;
        }
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CAREER_PROGRESSION_DLG);
        if (playerModel->IsDailyEventExpired()) loadDailyEventDlgSignal->Dispatch(false);
    }

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<LoadPromotionSingal> loadPromotionSignal;
    Inject<LoadDailyEventDlgSignal> loadDailyEventDlgSignal;
    Inject<IMatchInfoModel> matchInfoModel;
};

} // namespace

void BindLoadLobby(Context& context) {
    context.BindCommand<LoadOwnProfileSignal, LoadOwnProfileCommand>();
    // Bound on its own because the flag has to outlive the command that raises it and reach the
    // one that reads it.
    context.Bind<LobbyPartsPrepared>();
    context.BindCommand<PrepareLobbySignal, PrepareLobbyCommand>();
    context.BindCommand<LoadLobbySignal, LoadLobbyCommand>();
}

} // namespace Quorvex
