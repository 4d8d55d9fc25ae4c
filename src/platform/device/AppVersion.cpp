/*
 * Returns the version string that the build passes in as a macro.
 */
#include "platform/device/AppVersion.h"

namespace Quorvex {

const char* AppVersion() {
    return QUORVEX_VERSION;
}

} // namespace Quorvex
