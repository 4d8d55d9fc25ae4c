/*
 * Shows incoming notifications one at a time as banners and turns an accepted challenge into a
 * match. AddNotification puts new ones in a queue; ProcessNotifications, an endless loop, shows
 * the front entry, waits and removes it. That entry stays in front while its banner is up, because
 * the accept, chat and picture handlers read it there. Notifications opened from the tray skip the
 * queue and lead to Accept or to an expiry dialog. The pause flag lives outside the mediator and
 * is written by a command, since the mediator is made only on demand.
 */
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/NavigatorLink.h"
#include "contracts/social/ChatSignals.h"
#include "contracts/social/PictureSignals.h"
#include "core/Command.h"
#include "core/Routine.h"
#include "features/settings/notification-banner/NotificationView.h"
#include "platform/scene/Context.h"

#include <deque>

namespace Quorvex {
namespace {

constexpr double NOTIFICATION_DURATION = 5;
constexpr double NOTIFICATION_QUICKMATCH_DURATION = 30;
constexpr double SECONDS_BETWEEN_BANNERS = 1;
constexpr std::int64_t CHALLENGE_LIFETIME_MS = 31'000;

// A challenge sent at 100000 is still open at 130999, when the limit is 99999, and expired at
// 131000, when the limit is 100000, because equality counts.
bool HasExpired(const NotificationVO& challenge) {
    return challenge.timeSent <= Clock::UtcMilliseconds() - CHALLENGE_LIFETIME_MS;
}

/// Whether the banners wait, as the last `PauseNotificationsSignal` said. It is kept from the start, before the banner
/// and its mediator are made.
struct NotificationsPause {
    bool paused = false;
};

class RecordNotificationsPauseCommand : public Command {
public:
    void Execute(bool pause) { state->paused = pause; }

private:
    Inject<NotificationsPause> state;
};

/// Queues the in-app notifications, and answers a challenge that was opened from the device's tray.
class NotificationMediator : public Mediator<NotificationView> {
public:
    void OnRegister() override {
        Listen(notificationRecievedSignal,
               [this](const NotificationVO& vo) { vo.isOpened ? ProcessOpenedNotification(vo) : AddNotification(vo); });
        // Before it was made no banner showed that a pause or a request would hide, and no queued banner waited for a
        // picture; whether the banners wait is kept in `NotificationsPause`.
        ListenFromNow(pauseNotificationsSignal, [this](bool pause) {
            // This only hides the banner. The loop goes on counting and removes the entry when its
            // time is up, so it is not shown again after the pause.
            if (pause) view.HideNotification();
        });
        Listen(showFadeBlockerSignal, [this] { view.FadeBlocker(); });
        ListenFromNow(hideNotificationViewSignal, [this] { view.HideNotification(); });
        ListenFromNow(profilePictureLoadedSignal, &NotificationMediator::OnPictureLoaded);
        Listen(view.accepted, &NotificationMediator::OnAccept);
        Listen(view.chatRequested,
               [this] { loadChatSignal->Dispatch(notifications.front().notificationVO.senderPlayerId, false); });
        ProcessNotifications();
    }

private:
    Routine ProcessNotifications() {
        while (true) {
            // Checked only between banners: a pause that comes during one holds back the next.
            co_await Until([this] { return !pause->paused; });
            if (!notifications.empty()) {
                ShowFirst();
                // A banner that is closed early keeps its time.
                co_await Seconds(notifications.front().IsChallenge() ? NOTIFICATION_QUICKMATCH_DURATION
                                                                     : NOTIFICATION_DURATION);
                RemoveFirst();
            }
            // This is also the polling interval: with an empty queue the loop looks again after 1
            // second instead of spinning.
            co_await Seconds(SECONDS_BETWEEN_BANNERS);
        }
    }

    void ShowFirst() {
        preShowNotificationSignal->Dispatch();
        NotificationContainer& entry = notifications.front();
        // Decided again at display, since the player may have entered one of these game modes
        // after the entry was queued.
        if (appInfoModel->gameMode == GameMode::CPU || appInfoModel->gameMode == GameMode::QUICK_MATCH)
            entry.offersAccept = entry.offersChat = false;
        view.ShowNotification(entry, appInfoModel->gameMode != GameMode::NONE);
        // Stays true until RemoveFirst, even if the player closes the banner early.
        appInfoModel->isNotificationActive = true;
    }

    // Must follow a ShowFirst, because pop_front on an empty deque is undefined. The signals
    // before and after a banner thus come in pairs.
    void RemoveFirst() {
        view.HideNotification();
        notifications.pop_front();
        appInfoModel->isNotificationActive = false;
        postShowNotificationSignal->Dispatch();
    }

    void AddNotification(const NotificationVO& vo) {
        NotificationContainer entry;
        entry.notificationVO = vo;
        // Dropped before any picture is requested: senders already in front of the player, and
        // challenges past their lifetime.
        if (IsInFrontOfPlayer(vo) || (entry.IsChallenge() && HasExpired(vo))) return;

        // May be empty at this point; OnPictureLoaded fills it in later.
        entry.senderPic = picsModel->GetPlayerPic(vo.senderPlayerId);
        // Without sprites for the league the border stays empty.
        if (const auto* league = tournamentsModel->GetLeagueSprites(std::to_string(vo.league)))
            entry.leagueBorder = league->ringSprite;
        entry.offersAccept = entry.IsChallenge() && !navigator.IsCurrent(NavigatorViewId::MULTIPLAYER_GAME_ANALYSIS);
        // The wording of the body decides, so a message with other text gets no chat button.
        entry.offersChat = !entry.IsChallenge() && vo.body.find("View in chat") != std::string::npos;
        notifications.push_back(entry);
        // Requested after the push, so that an answer arriving at once already finds its entry in
        // the queue.
        RequestMissingPicture(vo);
    }

    /// The player is in a match with the sender, or is reading the sender's messages.
    bool IsInFrontOfPlayer(const NotificationVO& vo) const {
        const auto& match = matchInfoModel->activeMatch;
        if (match && (match->challengerId == vo.senderPlayerId || match->challengedId == vo.senderPlayerId))
            return true;
        // Both parts are needed, so that a challenge from the person whose chat is open still gets
        // its banner.
        return vo.title.find("sent you a message") != std::string::npos && chatModel->activeChatId == vo.senderPlayerId;
    }

    void RequestMissingPicture(const NotificationVO& vo) {
        const std::string uploadedPicId = vo.profilePicURL == NotificationVO::UNDEFINED ? "" : vo.profilePicURL;
        const std::string fbId = vo.fbId.value_or("");
        // Needs at least one source, an uploaded picture or an fbId, and asks for nothing when the
        // picture is already held. UNDEFINED counts as no upload.
        if ((uploadedPicId.empty() && fbId.empty()) || picsModel->GetPlayerPic(vo.senderPlayerId)) return;
        getProfilePictureSignal->Dispatch({vo.senderPlayerId, uploadedPicId, fbId, false});
    }

    void OnPictureLoaded(const std::string& playerId, const Picture& picture) {
        for (NotificationContainer& entry : notifications) {
            if (entry.notificationVO.senderPlayerId != playerId) continue;
            entry.senderPic = picture;
            // Only the front entry can be on screen; the others hand their picture to the view in
            // ShowFirst. The loop does not stop at a match, as one sender may have several
            // entries.
            if (&entry == &notifications.front()) view.ShowSenderPic(picture);
        }
    }

    // The entry is not popped here; the loop removes it when its time ends.
    void OnAccept() {
        // A copy, so the challenge stays intact whatever the signals below lead to in the queue.
        const NotificationVO challenge = notifications.front().notificationVO;
        if (appInfoModel->gameMode == GameMode::CPU) saveGameSignal->Dispatch(false, -1);
        cancelHintSignal->Dispatch();
        showViewBoardResultsPanelSignal->Dispatch(false);
        Accept(challenge, NotificationStatus::InGame);
        view.FadeBlocker();
    }

    void ProcessOpenedNotification(const NotificationVO& vo) {
        // Without a match group it is no challenge, so there is no match to join.
        if (vo.matchGroup == NotificationVO::UNDEFINED) return;
        if (HasExpired(vo)) return ShowExpired();
        RequestMissingPicture(vo);
        Accept(vo, NotificationStatus::OutGame);
    }

    void Accept(const NotificationVO& vo, NotificationStatus status) {
        findMatchAction->Accept(vo.senderPlayerId, vo.matchGroup, vo.avatarId, vo.avaterBgColorId, vo.actionCode,
                                status);
    }

    void ShowExpired() {
        navigator.Navigate(NavigatorEvent::SHOW_CONFIRM_DLG);
        updateConfirmDlgSignal->Dispatch(
            {.title = Tr("MultiplayerTable", "multiplayerMatchExpired"),
             .desc = Tr("MultiplayerTable", "multiplayerTooLongRespond"),
             .yesButtonText = Tr("GlobalTable", "btnOk"),
             .onClickYesButton = Guard([this] { navigator.Navigate(NavigatorEvent::ESCAPE); })});
    }

    Inject<NotificationRecievedSignal> notificationRecievedSignal;
    Inject<PauseNotificationsSignal> pauseNotificationsSignal;
    Inject<ShowFadeBlockerSignal> showFadeBlockerSignal;
    Inject<HideNotificationViewSignal> hideNotificationViewSignal;
    Inject<PreShowNotificationSignal> preShowNotificationSignal;
    Inject<PostShowNotificationSignal> postShowNotificationSignal;
    Inject<GetProfilePictureSignal> getProfilePictureSignal;
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;
    Inject<CPU::SaveGameSignal> saveGameSignal;
    Inject<Multiplayer::CancelHintSingal> cancelHintSignal;
    Inject<ShowViewBoardResultsPanelSignal> showViewBoardResultsPanelSignal;
    Inject<LoadChatSignal> loadChatSignal;
    Inject<UpdateConfirmDlgSignal> updateConfirmDlgSignal;
    Inject<FindMatchAction> findMatchAction;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IChatModel> chatModel;
    Inject<IPicsModel> picsModel;
    Inject<ITournamentsModel> tournamentsModel;
    NavigatorLink navigator;

    Inject<NotificationsPause> pause;

    /// The banner that is shown, or is next, comes first.
    std::deque<NotificationContainer> notifications;
};

} // namespace

void BindNotificationBanner(Context& context) {
    // Not at the start: it is made with the first banner, or the first fade that covers the screen.
    context.AddViewOnDemand<NotificationView, NotificationMediator>(
        Layer::Overlays, {&Context::WakeOnAny<NotificationRecievedSignal, ShowFadeBlockerSignal>});
    // The command writes this flag and the mediator reads it, so both must receive the same
    // instance.
    context.Bind<NotificationsPause>();
    context.BindCommand<PauseNotificationsSignal, RecordNotificationsPauseCommand>();
}

} // namespace Quorvex
