#include "contracts/app/SystemScreenSignals.h"
#include "contracts/navigation/INavigatorModel.h"
#include "features/framework/navigator/NavigatorStates.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// Covers the game while a caller waits for something slow. It keeps no count of its callers.
struct GenericProcessingView : View {};

class GenericProcessingMediator : public Mediator<GenericProcessingView> {
    void OnRegister() override {
        Listen(showGenericProcessingSignal, [this](bool show) {
            if (show) view.Set("overDialog", InfoOf(navigatorModel->currentState).presentation == Presentation::Dialog);
            view.SetActive(show);
        });
    }

    Inject<INavigatorModel> navigatorModel;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
};

} // namespace

void BindGenericProcessing(Context& context) {
    context.AddViewOnDemand<GenericProcessingView, GenericProcessingMediator>(
        Layer::Overlays, {&Context::WakeOn<ShowGenericProcessingSignal>});
}

} // namespace Quorvex
