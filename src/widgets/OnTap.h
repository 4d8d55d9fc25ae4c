#pragma once

#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"
#include "platform/scene/Node.h"

namespace Quorvex {

/// Listens to a button as `Owner::Listen` does, and plays its click before the handler runs.
template <class Handler>
void OnTap(Owner& owner, const Button& button, Handler handler, Sound sound = Sound::SFX_CLICK) {
    owner.Listen(button.clicked, [sound] { Injector::Current().Get<IAudioService>().Play(sound); });
    owner.Listen(button.clicked, std::move(handler));
}

} // namespace Quorvex
