/*
 * Deletes a save file for callers already handling a failure; a deletion that throws is only
 * logged.
 */
#include "models/SaveFiles.h"

#include "core/Log.h"
#include "platform/storage/ILocalDataService.h"

namespace Quorvex {

void DiscardSaveFile(ILocalDataService& files, const std::string& fileName) {
    try {
        files.DeleteFile(fileName);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace Quorvex
