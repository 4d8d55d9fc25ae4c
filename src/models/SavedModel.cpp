/*
 * Ties the virtual load, save and reset steps to three signals, with isLoaded deciding whether a
 * save reaches the disk.
 */
#include "models/SavedModel.h"

namespace Quorvex {

void SavedModel::PostConstruct() {
    Listen(modelsResetSignal, [this] {
        SaveIfLoaded();
        isLoaded = false;
        Reset();
    });
    Listen(modelsLoadFromDiskSignal, [this] {
        LoadFromDisk();
        // Set after LoadFromDisk returns, so a first load that throws leaves saving off.
        isLoaded = true;
    });
    Listen(modelsSaveToDiskSignal, [this] { SaveIfLoaded(); });
}

void SavedModel::SaveIfLoaded() {
    if (isLoaded) SaveToDisk();
}

} // namespace Quorvex
