#pragma once

#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Injector.h"
#include "features/framework/navigator/TransitionTable.h"

namespace Quorvex {

/// What the navigator's table asks of the rest of the game.
class INavigatorHooks {
public:
    virtual ~INavigatorHooks() = default;

    virtual bool Holds(When condition) = 0;
    virtual void Do(Also effect) = 0;
    virtual void OnRender(NS state) = 0;
    /// Called for every event, handled or not.
    virtual void OnEvent(NS state) = 0;
};

/// Reads the transition table and keeps the view stack. It is re-entrant: effects and mediators send further events.
class Navigator {
public:
    void HandleEvent(NavigatorEvent event);
    /// Shows the current state's view, on entering the state and again after a resume.
    void Render();

private:
    void Unhandled(NS state, NavigatorEvent event, bool backKey);
    const Transition* FindTransition(NS state, NavigatorEvent event);
    NavigatorViewId Origin(const std::vector<Transition>& rows) const;
    bool Holds(When condition);
    void Do(Also effect, NS state);
    bool TrimStack(NavigatorViewId id);
    void HideOwnView(NavigatorViewId id);

    Inject<INavigatorModel> model;
    Inject<INavigatorHooks> hooks;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<NavigatorHideViewSignal> hideViewSignal;
};

} // namespace Quorvex
