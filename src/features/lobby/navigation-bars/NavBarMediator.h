#pragma once

#include "contracts/lobby/LobbySignals.h"
#include "contracts/navigation/NS.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/NavigatorViewId.h"
#include "core/Injector.h"
#include "core/Promise.h"
#include "core/Routine.h"
#include "platform/scene/Mediator.h"

#include <optional>

namespace Quorvex {

/// The tab of a screen that lies between the two navigation bars; nothing for any other view.
inline std::optional<ButtonId> TabOf(NavigatorViewId viewId) {
    switch (viewId) {
    case NavigatorViewId::LOBBY: return ButtonId::Home;
    case NavigatorViewId::FRIENDS: return ButtonId::Friends;
    case NavigatorViewId::INVENTORY: return ButtonId::Inventory;
    case NavigatorViewId::SHOP: return ButtonId::Shop;
    case NavigatorViewId::ARENA_VIEW: return ButtonId::Arena;
    default: return std::nullopt;
    }
}

/// Whether the navigator's state is that of one of those screens.
inline bool IsTabState(NS state) {
    return state == NS::Lobby || state == NS::Friends || state == NS::Inventory || state == NS::Shop ||
           state == NS::ArenaView;
}

/// The mediator of a bar that is shown together with each of those screens.
template <class V>
class NavBarMediator : public Mediator<V> {
protected:
    NavBarMediator() {
        this->Listen(showViewSignal, [this](NavigatorViewId viewId) {
            if (TabOf(viewId)) this->view.Show();
        });
        this->Listen(hideViewSignal, [this](NavigatorViewId viewId) {
            if (TabOf(viewId)) this->view.Hide();
        });
        this->Listen(prepareLobbySignal, &NavBarMediator::DrawPicturesAhead);
    }

    Inject<NavigatorShowViewSignal> showViewSignal;

private:
    /// The bar shows with the lobby that the start has filled behind the splash in this frame: its pictures are drawn
    /// on worker threads meanwhile, so that the frame that shows them only takes them.
    Routine DrawPicturesAhead() {
        co_await EndOfFrame();
        if (!this->view.IsShown()) this->view.DrawPicturesAhead();
    }

    Inject<NavigatorHideViewSignal> hideViewSignal;
    Inject<PrepareLobbySignal> prepareLobbySignal;
};

} // namespace Quorvex
