#include "features/settings/SettingsBindings.h"

#include "features/settings/SettingsServices.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void BindSettings(Context& context) {
    BindSettingsServices(context);
}

} // namespace Quorvex
