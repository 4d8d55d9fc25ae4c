#pragma once

#include "contracts/models/IMatchInfoModel.h"
#include "contracts/navigation/OnDemand.h"

namespace Quorvex {

void BindMultiplayer(Context& context);

namespace Multiplayer {

/// The online game's screen and the dialogs of its search and its end are let go once the lobby shows and no match
/// is under way; the next match makes them again, their layouts begun ahead as for the first.
template <class V>
void ReleaseInLobby(Context& context) {
    context.ReleaseAt<V>({&WhenShown<NavigatorViewId::LOBBY>},
                         [&context] { return !context.Get<IMatchInfoModel>().activeMatch; });
}

} // namespace Multiplayer
} // namespace Quorvex
