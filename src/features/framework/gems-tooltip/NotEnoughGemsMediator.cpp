#include "contracts/navigation/NavigatorSignals.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

constexpr double SHOWN_SECONDS = 2;

/// The answer to SHOW_SPOT_PURCHASE, which changes no navigator state: gems are earned, never sold.
struct NotEnoughGemsView : View {};

class NotEnoughGemsMediator : public Mediator<NotEnoughGemsView> {
    void OnRegister() override {
        Listen(navigatorEventSignal, [this](NavigatorEvent event) {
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
    context.AddView<NotEnoughGemsView, NotEnoughGemsMediator>(Layer::Overlays);
}

} // namespace Quorvex
