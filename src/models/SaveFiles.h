#pragma once

#include <string>

namespace Quorvex {

class ILocalDataService;

/// Deletes a save file if there is one. It never throws, so that it can clean up after another failure.
void DiscardSaveFile(ILocalDataService& files, const std::string& fileName);

} // namespace Quorvex
