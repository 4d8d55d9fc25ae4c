#pragma once

#include "contracts/navigation/NavigatorSignals.h"
#include "features/lobby/classic/LobbyView.h"

namespace Quorvex {

/// Offers the classic lobby in front of the carousel; injected. The page exists only while it is shown, because its
/// mediator answers signals that the carousel and the friends screen answer too.
class ClassicLobby : Owner {
public:
    /// Call it while the navigator is in the lobby. The page goes when the lobby is left.
    void Show();
    void Hide();

private:
    Inject<NavigatorHideViewSignal> hideViewSignal;
    ViewPtr<LobbyView> page;
};

} // namespace Quorvex
