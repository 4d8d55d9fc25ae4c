/*
 * Makes the lobby page at most once per showing, and drops it when the navigator hides the lobby.
 */
#include "features/lobby/classic/ClassicLobby.h"

namespace Quorvex {

void ClassicLobby::Show() {
    if (page) return;
    page = MakeView<LobbyView>(Node::Of(Layer::Screens));
    Listen(hideViewSignal, [this](NavigatorViewId viewId) {
        if (viewId == NavigatorViewId::LOBBY) Hide();
    });
}

void ClassicLobby::Hide() {
    CancelAll();
    page.reset();
}

} // namespace Quorvex
