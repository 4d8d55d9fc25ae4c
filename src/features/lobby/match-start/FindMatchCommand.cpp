/*
 * Takes one match request from the find dialog to the moment when the start time is asked for.
 * Execute opens the dialog, sets up the listeners and starts a bot match or a backend search.
 * OnFindMatch handles the answer to that request, while OnFindMatchComplete, run by a separate
 * signal, settles the opponent's rating, publishes the card and reports the start. Between these
 * steps the command waits, and it ends through Release: on cancel, failure, abandonment, a newer
 * search or a missing match, or once the opponent's picture is dealt with.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/analytics/MatchAnalyticsSignal.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/SkinSignals.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/match/TimeControl.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/social/ChatSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/PictureSignals.h"
#include "core/Command.h"
#include "core/Random.h"
#include "features/lobby/LobbyRecords.h"
#include "features/lobby/match-start/OpponentCard.h"
#include "utils/IServerClock.h"

namespace Quorvex {
namespace {

/// Runs one search, from the find dialog to the opponent's card and the request for the start time.
class FindMatchCommand : public Command {
public:
    void Execute(const ActionData& request) {
        actionData = request;
        updateOfferDrawSignal->Dispatch({});
        // The dialog has to be up by the time this returns, since the next check reads the current
        // view straight away.
        showFindMatchSignal->Dispatch(request);
        // A view that does not make way would leave the player in a game that they cannot see.
        if (navigatorModel->CurrentViewId() != NavigatorViewId::MULTIPLAYER_FIND_DLG) return;
        // Subscribed before the search begins, so a result announced during the start call is not
        // missed.
        ListenOnce(findMatchCompleteSignal, &FindMatchCommand::OnFindMatchComplete);
        // A search that was left must not start the next one's match a second time.
        Listen(findMatchAbandonedSignal, [this] { Release(); });
        // OnFindMatch also dispatches this signal after a failed search, which is how that path
        // ends the command.
        Listen(getGameStartTimeFailedSignal, [this] { Release(); });
        // The signal that starts this command also ends an earlier one that is still waiting.
        Listen(findMatchSignal, [this] { Release(); });

        // A bot match has no answer to wait for, so success is reported directly and the
        // first-session events are still sent.
        if (findMatchAction->IsBotRequest()) {
            backendService->StartBotMatch();
            OnFindMatch(BackendResult::SUCCESS);
        } else {
            backendService->FindMatch(request).Then(*this, &FindMatchCommand::OnFindMatch);
        }
        matchAnalyticsSignal->Dispatch(AnalyticsRecord(AnalyticsContext::start_attempt));
    }

private:
    void OnFindMatch(BackendResult result) {
        // Cancelling ends the command without a failure signal or a backend error. Success does
        // not end it, because the match itself is announced by findMatchCompleteSignal.
        if (result == BackendResult::CANCELED) return Release();
        if (result != BackendResult::SUCCESS) {
            getGameStartTimeFailedSignal->Dispatch();
            backendErrorSignal->Dispatch(result);
        } else if (LaunchPrefs::IsFirstSession() && !preferencesModel->onboardingGamePlayed) {
            analyticsService->Event(AnalyticsEventId::onboarding_game_started);
            promotionCycleOverSignal->Dispatch();
        }
    }

    void OnFindMatchComplete() {
        match = matchInfoModel->activeMatch;
        if (!match) return Release();
        PublicProfile& opponent = *match->opponentPublicProfile;
        // From here on the friend's record shares the match's profile, so a rating or picture set
        // later shows in both places.
        if (const FriendPtr known = playerModel->GetFriend(opponent.playerId))
            known->publicProfile = match->opponentPublicProfile;
        // Has to come before OpponentCard, which reads the rating.
        if (findMatchAction->IsRandomMatch()) BringRatingNear(opponent);

        const ProfileVO card = OpponentCard();
        updateOpponentProfileSignal->Dispatch(card);
        matchFoundSignal->Dispatch(card);
        loadOpponentSkinRefsSignal->Dispatch({opponent.activeSkinId});
        if (!match->isBotMatch()) newFriendSignal->Dispatch({opponent.playerId});
        getGameStartTimeSignal->Dispatch();
        ReportStart();

        // Nothing is left to wait for when a picture is at hand, or when the opponent has neither
        // an uploaded nor a Facebook one to fetch.
        if (card.playerPic || (opponent.facebookUserId.empty() && opponent.uploadedPicId.empty())) return Release();
        Listen(profilePictureLoadedSignal, &FindMatchCommand::OnPictureLoaded);
        getProfilePictureSignal->Dispatch({opponent.playerId, opponent.uploadedPicId, opponent.facebookUserId});
    }

    void OnPictureLoaded(const std::string& playerId, const Picture& picture) {
        // Pictures of other players arrive on the same signal; they are skipped and the wait goes
        // on.
        if (playerId != match->opponentPublicProfile->playerId) return;
        // If another match has become active meanwhile, the picture is dropped, but the command
        // still ends.
        if (match == matchInfoModel->activeMatch) {
            match->opponentPublicProfile->profilePicture = picture;
            updateOpponentProfileSignal->Dispatch(OpponentCard());
        }
        Release();
    }

    /// A random opponent is shown with a rating that looks like a fair pairing.
    void BringRatingNear(PublicProfile& opponent) const {
        // Take an own rating of 1000, a lower cap range of 80 to 95 and a higher cap of 100. A
        // real 600 is under 800, so a drawn 90 percent shows 900; a real 850 is kept; a real 1500
        // is cut to 1100. Integer division drops the fraction, so 85 percent of 1234 shows 1048.
        const int own = playerModel->eloScore;
        const int real = opponent.eloScore();
        const int percent = Random::Range(settingsModel->opponentLowerEloCapMin, settingsModel->opponentLowerEloCapMax);
        const int shown = real < own * settingsModel->opponentLowerEloCapMin / 100
                              ? own * percent / 100
                              : std::min(real, own + settingsModel->opponentHigherEloCap);
        // Kept by player id in a static map, so the changed rating can be found without this
        // profile object.
        if (shown != real) PublicProfile::fakeEloScores[opponent.playerId] = shown;
        opponent.storedEloScore = shown;
    }

    ProfileVO OpponentCard() const {
        const PublicProfile& opponent = *match->opponentPublicProfile;
        ProfileVO card = CardOf(opponent, serverClock->currentTimestamp());
        // A picture already stored under this id fills the gap, and OnFindMatchComplete then has
        // no need to request one.
        if (!card.playerPic) card.playerPic = picsModel->GetPlayerPic(opponent.playerId);
        card.isOnline = true;
        card.dailySocialLevel = opponent.GetDailySocialStarsLevel(*settingsModel);
        card.lifetimeStarsReceivedLevel = opponent.lifetimeStarsReceivedLevel;
        card.selectedEmojiId = opponent.selectedEmojiId;
        card.activeSkinId = opponent.activeSkinId;
        return card;
    }

    void ReportStart() {
        const bool isBot = match->isBotMatch();
        appInfoModel->rvWatchedInGameLoop = false;
        // Incremented before it is passed on, so the game being started is included: a stored 4
        // becomes 5, and 5 is reported.
        attributionService->TrackLimitedEvent(AnalyticsEventId::game_started, ++preferencesModel->gameStartCount);
        const MatchAnalyticsVO record =
            AnalyticsRecord(isBot ? AnalyticsContext::success_bot : AnalyticsContext::success);
        matchAnalyticsSignal->Dispatch(record);
        analyticsService->Event(record.matchType + "_" + ToString(AnalyticsEventId::match_played_against),
                                findMatchAction->IsRandomMatch() ? AnalyticsContext::random
                                                                 : AnalyticsContext::friend_);

        // Lets one game through. Before the onboarding game is played, the first test returns and
        // the flag stays untouched. The next game finds the flag false, sets it to true and goes
        // on; later games get true back and return.
        if (!preferencesModel->onboardingGamePlayed || std::exchange(preferencesModel->playedGameAfterOnboarding, true))
            return;
        findMatchAction->playingFirstMatchAfterOnboarding = true;
        analyticsService->Event(AnalyticsEventId::onboarding_next_game_started);
        analyticsService->Event(isBot ? AnalyticsEventId::onboarding_next_game_started_bot
                                      : AnalyticsEventId::onboarding_next_game_started_pvp);
    }

    MatchAnalyticsVO AnalyticsRecord(AnalyticsContext context) const {
        // A new player's first game is counted with the five-minute ones, though it lasts three.
        const TimeControl& timeControl = findMatchAction->IsBotRequest()
                                             ? TimeControl::Of(GameTimeMode::FiveMin)
                                             : TimeControl::Of(actionData.EffectiveActionCode());
        return {context, AnalyticsEventId::match_find, FriendType(), timeControl.Label()};
    }

    std::string FriendType() const {
        if (findMatchAction->IsRandomMatch()) return "random";
        std::string type = AnalyticsFriendType(*playerModel, actionData.opponentId);
        if (actionData.notificationStatus == NotificationStatus::InGame) type += "_notification_in_app";
        if (actionData.notificationStatus == NotificationStatus::OutGame) type += "_notification_out_app";
        return type;
    }

    ActionData actionData;
    // Null until the search completes. It is kept so that a late picture can be checked against
    // the match that is active by then.
    MatchInfoPtr match;

    Inject<FindMatchAction> findMatchAction;
    Inject<IVLBackendService> backendService;
    Inject<IServerClock> serverClock;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAttributionService> attributionService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<IPicsModel> picsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<FindMatchSignal> findMatchSignal;
    Inject<ShowFindMatchSignal> showFindMatchSignal;
    Inject<FindMatchCompleteSignal> findMatchCompleteSignal;
    Inject<FindMatchAbandonedSignal> findMatchAbandonedSignal;
    Inject<MatchFoundSignal> matchFoundSignal;
    Inject<GetGameStartTimeSignal> getGameStartTimeSignal;
    Inject<GetGameStartTimeFailedSignal> getGameStartTimeFailedSignal;
    Inject<BackendErrorSignal> backendErrorSignal;
    Inject<MatchAnalyticsSignal> matchAnalyticsSignal;
    Inject<PromotionCycleOverSignal> promotionCycleOverSignal;
    Inject<UpdateOfferDrawSignal> updateOfferDrawSignal;
    Inject<UpdateOpponentProfileSignal> updateOpponentProfileSignal;
    Inject<LoadOpponentSkinRefsSignal> loadOpponentSkinRefsSignal;
    Inject<NewFriendSignal> newFriendSignal;
    Inject<GetProfilePictureSignal> getProfilePictureSignal;
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;
};

} // namespace

void BindFindMatch(Injector& injector) {
    injector.BindCommand<FindMatchSignal, FindMatchCommand>();
}

} // namespace Quorvex
