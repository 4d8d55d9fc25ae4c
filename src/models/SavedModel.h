#pragma once

#include "contracts/app/ModelSignals.h"
#include "core/Injector.h"
#include "core/Owner.h"

namespace Quorvex {

/// Base of the models that are kept in save files. It sees to it that a reset loses nothing: what was loaded is saved
/// first, and the defaults that follow are never saved over the files.
class SavedModel : public Owner {
public:
    void PostConstruct();

protected:
    virtual void Reset() = 0;
    virtual void LoadFromDisk() = 0;
    virtual void SaveToDisk() = 0;

private:
    void SaveIfLoaded();

    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<ModelsLoadFromDiskSignal> modelsLoadFromDiskSignal;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;
    bool isLoaded = false;
};

} // namespace Quorvex
