/*
 * Floats a chest on a balloon across the lobby and trades a tap on it for a rewarded video. A
 * start signal launches or stops the flight. A tap stops it, raises the processing screen and asks
 * for the video; the answer arrives later through the result signal, which lowers that screen and
 * leads on to the reward choice or the retry dialog.
 */
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/Node.h"
#include "platform/scene/View.h"
#include "widgets/Effects.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr auto PLACEMENT = AdPlacements::Rewarded_hot_air_balloon;
constexpr float SWAY_DEGREES = 2;
constexpr float SWAY_SECONDS = 0.7f;

/// The chest that a balloon carries across the lobby.
class FloatingHotChestView : public View {
public:
    Button button{this, "floatingHotChest"};

    // The follower carries the chest along its path while the balloon rocks by itself. One round
    // of rocking lasts 1.2 + 4 × 0.7 = 4 seconds and repeats until Stop kills it.
    void Launch(float travelSeconds) {
        follower.StartAnimation(travelSeconds);
        const NodeTweens sway = balloon.Tween();
        // A second launch with no Stop in between would otherwise add another endless sway to the
        // one still running.
        balloon.KillTweens();
        sway.Sequence()
            .AppendInterval(1.2f)
            .Append(sway.Rotate(SWAY_DEGREES, SWAY_SECONDS))
            .AppendInterval(SWAY_SECONDS)
            .Append(sway.Rotate(-SWAY_DEGREES, SWAY_SECONDS))
            .AppendInterval(SWAY_SECONDS)
            .Loops(Quorvex::Tween::FOREVER);
    }

    void Stop() {
        follower.Hide();
        balloon.KillTweens();
    }

private:
    PathFollower follower{this, "floatingHotChest", "hotChestPath"};
    Node balloon{this, "balloon"};
};

/// A tap on the chest plays a video, after which the player chooses a reward.
class FloatingHotChestMediator : public Mediator<FloatingHotChestView> {
    void OnRegister() override {
        Listen(startBalloonSignal, [this](bool start) {
            if (start)
                view.Launch(settingsModel->balloonTravelTime);
            else
                view.Stop();
        });
        OnTap(*this, view.button, [this] {
            view.Stop();
            showGenericProcessingSignal->Dispatch(true);
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        Listen(rewardedVideoResultSignal, &FloatingHotChestMediator::OnRewardedVideoResult);
    }

    void OnRewardedVideoResult(AdsResult result, AdPlacements placement) {
        // The ticker's chest uses the same signals with its own placement, so its results must be
        // dropped before the processing screen is touched.
        if (placement != PLACEMENT) return;
        showGenericProcessingSignal->Dispatch(false);
        // Checked after the processing screen is lowered, so that screen goes away even if the
        // chest's view was hidden meanwhile; only the dialogs are skipped.
        if (!view.IsShown()) return;

        if (result == AdsResult::FINISHED) {
            updateSelectRewardDlgSignal->Dispatch();
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_FLOATING_HOTCHEST_SELECT_REWARD_DLG);
        } else if (result == AdsResult::FAILED || result == AdsResult::NOT_AVAILABLE) {
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_RV_RETRY_DLG);
        }
    }

    Inject<StartHotChestBalloonAnimationSingal> startBalloonSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
    Inject<UpdateSelectRewardDlgSignal> updateSelectRewardDlgSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ISettingsModel> settingsModel;
};

} // namespace

void BindHotChest(Context& context) {
    context.AddView<FloatingHotChestView, FloatingHotChestMediator>("lobbyOverlay");
}

} // namespace Quorvex
