#pragma once

#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/navigation/OnDemand.h"

namespace Quorvex::CPU {

void BindGameScreen(Context& context);

/// The screen of a game against the computer and the dialogs around it are let go once the lobby shows, unless a game
/// waits there to be resumed; the next game makes them again, their layouts begun ahead as for the first.
template <class V>
void ReleaseInLobby(Context& context) {
    context.ReleaseAt<V>({&WhenShown<NavigatorViewId::LOBBY>},
                         [&context] { return !context.Get<ICPUGameModel>().inProgress; });
}

} // namespace Quorvex::CPU
