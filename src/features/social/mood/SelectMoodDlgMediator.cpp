/*
 * Lets the player pick a mood, some free and the others open only while unlocked. OnShow remembers
 * the mood worn at opening, Choose writes the new one to the player model and tells the other
 * views, and OnHide sends it to the backend if it differs. The lock is worked out from an expiry
 * time at opening and can be lifted by a finished video while the dialog is open.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/ProfileSignals.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr int FREE_MOODS = 2;
constexpr int MOOD_COUNT = 8;

/// The moods to choose from. A video, offered only in the lobby, opens the premium ones for a while.
struct SelectMoodDlgView : DialogView {
    Button MoodButton(int mood) const { return Find("mood" + std::to_string(mood)); }

    Button unlockButton{this, "unlockButton"};
    Button closeButton{this, "closeButton"};
    Tooltip lockedTooltip{this, "lockedTooltip"};
    Tooltip noAdTooltip{this, "noAdTooltip"};
};

class SelectMoodDlgMediator : public ScreenMediator<SelectMoodDlgView, NavigatorViewId::SELECT_MOOD_DLG> {
    void OnRegister() override {
        // Moods count from 1 to match the node names, "mood1" to "mood8".
        for (int mood = 1; mood <= MOOD_COUNT; ++mood)
            OnTap(*this, view.MoodButton(mood), [this, mood] { Choose(mood); });
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.unlockButton, [this] { showRewardedAdSignal->Dispatch(AdPlacements::Rewarded_emoji); });
        Listen(rewardedVideoResultSignal, &SelectMoodDlgMediator::OnVideoResult);
    }

    void OnShow() override {
        // A repeated OnShow must not run on: it would replace currentEmojiId, against which OnHide
        // checks for a change.
        if (view.IsOpen()) return;
        const bool fromLobby = navigatorModel->previousState == NS::Lobby;
        analyticsContext = fromLobby ? AnalyticsContext::lobby : AnalyticsContext::in_game;
        currentEmojiId = playerModel->selectedEmojiId;

        // The expiry itself is already too late: with an expiry of 5000, a clock at 4999 unlocks
        // and one at 5000 does not.
        SetUnlocked(serverClock->currentTimestamp() < playerModel->selectedEmojiExpiryTimestamp);
        view.Set("fromLobby", fromLobby);
        view.Set("selected", currentEmojiId);
        view.lockedTooltip.Hide();
        view.noAdTooltip.Hide();
        view.Show();
        analyticsService->Event(AnalyticsEventId::dp_emoji_dlg_shown, analyticsContext);
    }

    void OnHide() override {
        if (!view.IsOpen()) return;
        view.Hide();
        disableModalBlockersSignal->Dispatch();
        // Closing without a pick, or picking the mood already worn, sends nothing; going from 1 to
        // 2 sends 2.
        if (playerModel->selectedEmojiId != currentEmojiId)
            backendService->UpdateSelectedEmoji(playerModel->selectedEmojiId);
    }

    void Choose(int mood) {
        // Moods 1 and 2 pass at once, while 3 to 8 need the unlock. A locked pick shows the
        // tooltip and leaves both the dialog and the model as they are.
        if (mood > FREE_MOODS && !isUnlocked) return view.lockedTooltip.Show();
        // Written before Navigate, because OnHide reads the model to decide what to send.
        playerModel->selectedEmojiId = mood;
        view.Set("selected", mood);
        moodUpdateViewSignal->Dispatch(mood);
        Navigate(NavigatorEvent::ESCAPE);
        analyticsService->Event(AnalyticsEventId::dp_emoji_selected, analyticsContext);
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        // Results for other placements, or those arriving after the dialog has closed, are
        // ignored.
        if (placement != AdPlacements::Rewarded_emoji || !view.IsOpen()) return;
        if (result == AdsResult::NOT_AVAILABLE) view.noAdTooltip.Show();
        // Lifts the lock for this showing; the next OnShow works it out again from the player
        // model's expiry time.
        if (result == AdsResult::FINISHED) SetUnlocked(true);
    }

    void SetUnlocked(bool unlocked) {
        isUnlocked = unlocked;
        view.Set("unlocked", unlocked);
    }

    Inject<IPlayerModel> playerModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<IServerClock> serverClock;
    Inject<IVLBackendService> backendService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<MoodUpdateViewSignal> moodUpdateViewSignal;
    Inject<DisableModalBlockersSignal> disableModalBlockersSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;

    int currentEmojiId = 0;
    bool isUnlocked = false;
    AnalyticsContext analyticsContext = AnalyticsContext::lobby;
};

} // namespace

void BindSelectMoodDlg(Context& context) {
    context.AddViewOnDemand<SelectMoodDlgView, SelectMoodDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
