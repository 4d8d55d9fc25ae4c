#include "contracts/app/SystemScreenSignals.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// Covers the game while a caller waits for something slow. It keeps no count of its callers.
struct GenericProcessingView : View {};

class GenericProcessingMediator : public Mediator<GenericProcessingView> {
    void OnRegister() override {
        Listen(showGenericProcessingSignal, [this](bool show) { view.SetActive(show); });
    }

    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
};

} // namespace

void BindGenericProcessing(Context& context) {
    context.AddView<GenericProcessingView, GenericProcessingMediator>(Layer::Overlays);
}

} // namespace Quorvex
