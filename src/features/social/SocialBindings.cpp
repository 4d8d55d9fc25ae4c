#include "features/social/SocialBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindSocial(Context&) {}

} // namespace Quorvex
