#include "contracts/navigation/NavigatorSignals.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

constexpr double SHOWN_SECONDS = 2;

/// The answer to SHOW_SPOT_PURCHASE, which changes no navigator state: gems are earned, never sold.
struct NotEnoughGemsView : View {};

/// Its wake: the first time that the player lacks gems, which few do at the start.
void WhenGemsLack(Context& context, Owner& owner, std::function<void()> make) {
    owner.Precede(context.Get<NavigatorEventSignal>(), [make = std::move(make)](NavigatorEvent event) {
        if (event == NavigatorEvent::SHOW_SPOT_PURCHASE) make();
    });
}

class NotEnoughGemsMediator : public Mediator<NotEnoughGemsView> {
    void OnRegister() override {
        // It answers each request as it comes; those before it was made were not for it.
        ListenFromNow(navigatorEventSignal, [this](NavigatorEvent event) {
            if (event != NavigatorEvent::SHOW_SPOT_PURCHASE) return;
            view.Show();
            hiding.Stop();
            hiding = Delay(SHOWN_SECONDS, [this] { view.Hide(); });
        });
    }

    TaskHandle hiding;
    Inject<NavigatorEventSignal> navigatorEventSignal;
};

} // namespace

void BindNotEnoughGems(Context& context) {
    context.AddViewOnDemand<NotEnoughGemsView, NotEnoughGemsMediator>(Layer::Overlays, {&WhenGemsLack});
}

} // namespace Quorvex
