#pragma once

#include "contracts/navigation/NavigatorLink.h"
#include "contracts/navigation/OnDemand.h"
#include "platform/scene/Mediator.h"

namespace Quorvex {

/// The mediator of a screen or dialog that the navigator shows and hides as `Id`.
///
///     struct RankMediator : ScreenMediator<RankView, NavigatorViewId::RANK> {};
template <class V, NavigatorViewId Id>
class ScreenMediator : public Mediator<V> {
public:
    /// Bound on demand, its view is made at the navigator's first showing of `Id`, whatever other wakes it has
    /// (`Context::AddViewOnDemand`).
    static constexpr Context::Wake ownWake = &WhenShown<Id>;

protected:
    ScreenMediator() {
        navigator.Attach(*this, Id, [this] { OnShow(); }, [this] { OnHide(); });
    }

    /// Either may come twice in a row: a dialog is shown again after a resume, and hidden again when it is trimmed.
    virtual void OnShow() { this->view.Show(); }
    virtual void OnHide() { this->view.Hide(); }

    void Navigate(NavigatorEvent event) const { navigator.Navigate(event); }
    /// Whether this view is on top of the navigator's stack.
    bool IsCurrent() const { return navigator.IsCurrent(Id); }

    /// Further view ids of the same mediator are attached here.
    NavigatorLink navigator;
};

} // namespace Quorvex
