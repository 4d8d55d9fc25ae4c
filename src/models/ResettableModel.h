#pragma once

#include "contracts/app/ModelSignals.h"
#include "core/Injector.h"
#include "core/Owner.h"

namespace Quorvex {

/// Base of the models that go back to their defaults on ModelsResetSignal.
class ResettableModel : public Owner {
public:
    void PostConstruct() {
        Listen(modelsResetSignal, [this] { Reset(); });
    }

protected:
    virtual void Reset() = 0;

private:
    Inject<ModelsResetSignal> modelsResetSignal;
};

} // namespace Quorvex
