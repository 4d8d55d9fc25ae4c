/*
 * Offers gems for watching a video and leads from there to the lobby's next promotion. PaydayOffer
 * decides whether the offer is due and opens the dialog; the mediator requests the ad and handles
 * its result. Each way out has to pass the turn on: the close button at once, a finished video
 * after the reward sequence, and a dialog that never opened through PromotionCycleOverSignal.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/IPaydayOffer.h"
#include "contracts/economy/RewardSequence.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "features/economy/rewards/LaunchDialogMediator.h"
#include "platform/scene/Context.h"
#include "utils/FormatUtil.h"
#include "utils/IServerClock.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Gems for a video, offered once a day to accounts that are old enough.
class PaydayOffer : public Owner, public IPaydayOffer {
public:
    bool IsDue() const override {
        // Both times are in milliseconds. The age must exceed the setting: with a setting of 3, an
        // account exactly three days old is not yet due.
        const TimeSpan accountAge = TimeSpan::FromMilliseconds(serverClock->currentTimestamp() - player->creationDate);
        return adsService->IsPersonalisedAdDlgShown() && !preferences->isPayDayOfferShownToday &&
               accountAge.TotalDays() > settings->showPaydayOfferAfterDays;
    }

    void Show() override {
        // Marked before the dialog is requested, so the day's offer is spent even if the navigator
        // does not open it.
        preferences->isPayDayOfferShownToday = true;
        OpenDialog();
    }

private:
    Routine OpenDialog() {
        // Show returns to its caller before the navigator is asked, since the routine first waits
        // two frames.
        co_await EndOfFrame();
        co_await EndOfFrame();
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_PAYDAY_REWARD_DLG);
        // The navigator may turn the event down, so the current view is checked after the
        // dispatch. Exactly one of the two signals follows.
        if (navigatorModel->CurrentViewId() == NavigatorViewId::PAYDAY_REWARD_DLG)
            showFadeBlockerSignal->Dispatch();
        else // No dialog will hand over to the lobby's rewards.
            promotionCycleOverSignal->Dispatch();
    }

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ShowFadeBlockerSignal> showFadeBlockerSignal;
    Inject<PromotionCycleOverSignal> promotionCycleOverSignal;
    Inject<INavigatorModel> navigatorModel;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
    Inject<IAdsService> adsService;
    Inject<IServerClock> serverClock;
};

struct PaydayRewardDlgView : DialogView {
    Label rewardText{this, "rewardText"};
    Button collectButton{this, "collectButton"};
    Button closeButton{this, "closeButton"};
    Tooltip noAdTooltip{this, "noAdTooltip"};
};

class PaydayRewardDlgMediator : public LaunchDialogMediator<PaydayRewardDlgView, NavigatorViewId::PAYDAY_REWARD_DLG> {
public:
    void OnRegister() override {
        // The base class listens for the back key; without this call, leaving that way would not
        // load the next promotion.
        LaunchDialogMediator::OnRegister();
        OnTap(*this, view.closeButton, [this] { CloseAndGoOn(); });
        OnTap(*this, view.collectButton, [this] {
            // Prevents a second request while the ad is pending. The result for this placement, or
            // the next opening, enables the button again.
            view.collectButton.SetEnabled(false);
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        Listen(rewardedVideoResultSignal, &PaydayRewardDlgMediator::OnRewardClaimed);
    }

private:
    static constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_payday;

    void OnShow() override {
        // A repeated show event leaves an open dialog alone, so it cannot enable the button while
        // an ad is pending.
        if (view.IsOpen()) return;
        view.rewardText.SetText(FormatUtil::WithThousandsSeparators(settings->paydayRewardGems));
        view.collectButton.SetEnabled(true);
        view.Show();
    }

    void OnHide() override {
        // The guard ties the analytics event to the closing of an open dialog, whichever way it
        // was closed.
        if (!view.IsOpen()) return;
        view.Hide();
        analytics->Event(AnalyticsEventId::welcome_popup_interaction);
    }

    void OnRewardClaimed(AdsResult result, AdPlacements placement) {
        // The signal serves other ad placements too. Their results are ignored, as is one that
        // arrives when this dialog is no longer open.
        if (placement != PLACEMENT || !view.IsOpen()) return;
        // Runs for every result, so after an ad that was unavailable or not finished the player
        // can try again in the same dialog.
        view.collectButton.SetEnabled(true);
        if (result == AdsResult::NOT_AVAILABLE) {
            audio->Play(Sound::SFX_TOOL_TIP);
            view.noAdTooltip.Show();
        } else if (result == AdsResult::FINISHED) {
            // Plain navigation rather than CloseAndGoOn, which would load the promotion at once.
            // Here that step is the sequence's callback, so the two do not compete for the screen.
            Navigate(NavigatorEvent::ESCAPE);
            rewardSequence.Show({.Rewards = {{"gems", settings->paydayRewardGems}}, .RVWatched = true},
                                [this] { promotionsService->LoadPromotion(); });
        }
    }

    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ISettingsModel> settings;
    Inject<IAnalyticsService> analytics;
    Inject<IAudioService> audio;
    RewardSequence rewardSequence;
};

} // namespace

void BindPayday(Context& context) {
    context.Bind<IPaydayOffer, PaydayOffer>();
    context.AddViewOnDemand<PaydayRewardDlgView, PaydayRewardDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
