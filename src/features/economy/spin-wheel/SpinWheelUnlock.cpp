/*
 * Plays the one long scene that unlocks the prize wheel, then sends the player on. The mediator
 * starts Play when the screen shows; Play resets the nodes, flies the icon in from the lobby's
 * button, spins it up and runs Unlock, pausing between the steps. At its end it dispatches
 * spinWheelShowDlgSignal, and the mediator picks the next screen: the wheel if a free spin is
 * available, the lobby if not.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/Effects.h"
#include "widgets/Particles.h"

namespace Quorvex {
namespace {

constexpr char LOBBY_WHEEL_BUTTON[] = "spinWheelButton";
constexpr float RESTING_SCALE = 0.2f;
constexpr float LOCKED_ALPHA = 0.35f;
constexpr float IDLE_SPEED = 30;
constexpr float TOP_SPEED = 1500;

/// The show in which the lobby's wheel flies to the middle and loses its lock.
class SpinWheelUnlockView : public View {
public:
    // The steps take 1 + 1 + 4 + 0.7 + 1.5 + 0.2 = 8.4 seconds, of which Unlock's own pauses are
    // 0.7. The waits are kept apart from the tweens they cover, so a changed tween length needs
    // its wait changed too.
    Routine Play() {
        Reset();
        co_await Seconds(1);
        FlyToCentre();
        co_await Seconds(1);
        featureIcon.SpinFaster(4, TOP_SPEED);
        co_await Seconds(4);
        co_await Unlock();
        co_await Seconds(1.5);
        backdrop.Hide();
        // The signal goes out 0.2 seconds into this fade of 0.3, so the next screen is asked for
        // before the overlay is quite gone.
        overlay.Tween().Fade(0, 0.3f);
        co_await Seconds(0.2);
        spinWheelShowDlgSignal.Dispatch();
    }

    Signal<> spinWheelShowDlgSignal;

private:
    // If the view is disabled before Play reaches its own Hide, the backdrop must not stay behind.
    void OnDisable() override { backdrop.HideAtOnce(); }

    void Reset() {
        // A fade left over from an earlier run would go on changing the alpha set below.
        overlay.KillTweens();
        overlay.SetAlpha(0);
        Set("unlocked", false);
        unlockIcon.SetScale(RESTING_SCALE);
        featureIcon.SetAlpha(LOCKED_ALPHA);
        featureIcon.SpinNormal();
        congratulationsTxt.SetAlpha(0);
        congratulationsTxt.SetScale(0.6f);
        unlockTxt.SetAlpha(0);
    }

    void FlyToCentre() {
        const Node screens = Node::Of(Layer::Screens);
        // Without the lobby's button, the icon flies from wherever it stands.
        if (screens.Has(LOBBY_WHEEL_BUTTON))
            unlockIcon.SetWorldPosition(screens.Find(LOBBY_WHEEL_BUTTON).WorldPosition());
        backdrop.Show();
        overlay.SetAlpha(1);
        unlockIcon.Tween().Offset({}, 1);
        unlockIcon.Tween().Scale(1, 1);
        featureIcon.Tween().Fade(1, 1);
    }

    Routine Unlock() {
        Set("unlocked", true);
        featureIcon.SpinNormal();
        fireworks.Burst({}, "Sparkle", 24, 480);
        fireworks.Confetti();
        co_await Seconds(0.1);
        audioService->Play(Sound::SFX_FIREWORK_EXPLOSION);
        co_await Seconds(0.3);
        congratulationsTxt.Tween().Fade(1, 0.4f);
        congratulationsTxt.Tween().Scale(1, 0.4f).Ease(Ease::OutBack);
        co_await Seconds(0.3);
        unlockTxt.Tween().Fade(1, 0.3f);
    }

    Inject<IAudioService> audioService;
    DialogView backdrop{this, "unlockBackdrop"};
    Node overlay{this, "unlockOverlay"};
    Node unlockIcon{this, "unlockIcon"};
    RotateMe featureIcon{this, "featureIcon", IDLE_SPEED};
    Node congratulationsTxt{this, "congratulations"};
    Node unlockTxt{this, "unlockMessage"};
    Particles fireworks{this, "fireworks"};
};

struct SpinWheelUnlockMediator : ScreenMediator<SpinWheelUnlockView, NavigatorViewId::SPIN_WHEEL_UNLOCK_DLG> {
    Inject<IAnalyticsService> analytics;
    Inject<IPlayerModel> playerModel;

    void OnRegister() override {
        Listen(view.spinWheelShowDlgSignal, [this] {
            if (!playerModel->freeSpinAvailable()) return Navigate(NavigatorEvent::SHOW_LOBBY);
            Navigate(NavigatorEvent::SHOW_SPIN_WHEEL_DLG);
            analytics->Event(AnalyticsEventId::lobby_wheel_icon_tapped, "spin_wheel_shown");
        });
    }

    void OnShow() override {
        // A second call while the scene runs would start another Play over the first, with both
        // moving the same nodes.
        if (view.IsActive()) return;
        view.Show();
        view.Play();
    }
};

} // namespace

void BindSpinWheelUnlock(Context& context) {
    // A player sees it once, and its wheel and confetti are large.
    context.ReleaseWhenHidden<SpinWheelUnlockView>();
    context.AddViewOnDemand<SpinWheelUnlockView, SpinWheelUnlockMediator>(Layer::Dialogs);
}

} // namespace Quorvex
