#include "contracts/app/AppSignals.h"
#include "core/Injector.h"
#include "platform/Application.h"

namespace Quorvex {
namespace {

/// Turns the device's pause, resume, quit and back key into AppEventSignal.
class AppEventRelay : public Owner {
public:
    void PostConstruct() {
        Listen(Application::PauseChanged(),
               [this](bool paused) { Send(paused ? AppEvent::PAUSED : AppEvent::RESUMED); });
        Listen(Application::Quitting(), [this] { Send(AppEvent::QUIT); });
        Listen(Application::BackPressed(), [this] { Send(AppEvent::ESCAPED); });
    }

private:
    void Send(AppEvent event) { appEventSignal->Dispatch(event); }

    Inject<AppEventSignal> appEventSignal;
};

} // namespace

void BindAppEventRelay(Injector& injector) {
    injector.Bind<AppEventRelay>();
    // Nothing injects it, so it is made here.
    injector.Get<AppEventRelay>();
}

} // namespace Quorvex
