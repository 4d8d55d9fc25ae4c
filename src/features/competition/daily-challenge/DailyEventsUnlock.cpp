/*
 * Celebrates the unlocking of the daily events, then brings the lobby up to date and asks for the
 * event's dialog. The mediator runs this as one routine that awaits the view's animation, so the
 * lobby changes only after the animation has ended, and hiding the screen stops the mediator's
 * routines.
 */
#include "contracts/competition/DailyEventUnlock.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"

namespace Quorvex {
namespace {

/// Flies the event's icon from the lobby's button to the middle of the screen, and opens its lock.
class DailyEventsUnlockView : public DialogView {
public:
    // The tweens aren't awaited, so the waits set the pace: 1 + 0.4 + 2.6 = 4 seconds in all. The
    // second text is fully visible 0.6 seconds into the last wait, which leaves 2 seconds to read
    // it.
    Routine UnlockEventsAnimation() {
        // Comes before the showing, so that the end pose of an earlier run is never seen.
        Reset();
        Show();
        eventsIcon.Tween().Offset({}, FLIGHT_SECONDS);
        eventsIcon.Tween().Scale(1, FLIGHT_SECONDS);
        co_await Seconds(FLIGHT_SECONDS);

        Set("unlocked", true);
        particles.Burst(eventsIcon.WorldPosition(), "Sparkle", 18, 420);
        co_await Seconds(0.4);
        congratulations.Tween().Fade(1, 0.4f);
        congratulations.Tween().Scale(1, 0.4f).Ease(Ease::OutBack);
        challengeUnlocked.Tween().Fade(1, 0.3f).Delay(0.3f);
        co_await Seconds(2.6);
        Hide();
    }

private:
    static constexpr float FLIGHT_SECONDS = 1;
    static constexpr float START_SCALE = 0.3f;

    void Reset() {
        Set("unlocked", false);
        eventsIcon.SetScale(START_SCALE);
        // The flight starts at the lobby button's current position, and the tween to a zero offset
        // brings the icon to its own place in the layout.
        eventsIcon.SetOffset(Node::Of(Layer::Screens).Find("dailyEventButton").WorldPosition());
        congratulations.SetAlpha(0);
        congratulations.SetScale(0.6f);
        challengeUnlocked.SetAlpha(0);
    }

    Node eventsIcon{this, "eventsIcon"};
    Node congratulations{this, "congratulations"};
    Node challengeUnlocked{this, "challengeUnlocked"};
    Particles particles{this, "unlockParticles"};
};

class DailyEventsUnlockMediator
    : public ScreenMediator<DailyEventsUnlockView, NavigatorViewId::DAILY_EVENTS_UNLOCK_DLG> {
    void OnShow() override {
        // A second showing during the celebration must not start another one beside it.
        if (!celebration.IsActive()) celebration = Celebrate();
    }

    void OnHide() override {
        StopAllRoutines();
        view.HideAtOnce();
    }

    Routine Celebrate() {
        co_await Seconds(1);
        co_await view.UnlockEventsAnimation();
        playAnimSignal->Dispatch(true);
        updateLobbyStateSignal->Dispatch(MakeDailyEventLobbyVO(*playerModel, *settingsModel));
        co_await EndOfFrame();
        // Asks for the dialog and not just a refresh. For a player who hasn't been introduced to
        // the event, the loading command shows the rules first.
        loadDlgSignal->Dispatch(true);
    }

    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<LoadDailyEventDlgSignal> loadDlgSignal;
    Inject<EventsOnboardingPlayAnimSignal> playAnimSignal;
    Inject<UpdateDailyEventLobbyStateSignal> updateLobbyStateSignal;
    Routine celebration;
};

} // namespace

void BindDailyEventsUnlock(Context& context) {
    // A player sees it once.
    context.ReleaseWhenHidden<DailyEventsUnlockView>();
    context.AddViewOnDemand<DailyEventsUnlockView, DailyEventsUnlockMediator>(Layer::Dialogs);
}

} // namespace Quorvex
