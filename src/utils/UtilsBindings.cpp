/*
 * Binds ISchedulerService to a service that passes one repeating timer on to the subscribers of
 * its signal; nothing ticks until Init has run.
 */
#include "utils/UtilsBindings.h"

#include "core/Injector.h"
#include "utils/ISchedulerService.h"

namespace Quorvex {
namespace {

class SchedulerService : public ISchedulerService, public Owner {
public:
    void Init() override {
        callbackSignal.RemoveAllListeners();
        EverySecond(&SchedulerService::Tick);
    }

private:
    void Tick() { callbackSignal.Dispatch(); }
};

} // namespace

void BindUtils(Injector& injector) {
    injector.Bind<ISchedulerService, SchedulerService>();
}

} // namespace Quorvex
