#pragma once

#include "contracts/navigation/NavigatorLink.h"
#include "platform/scene/Mediator.h"

namespace Quorvex {

/// The mediator of a screen or dialog that the navigator shows and hides.
///
///     struct RankMediator : ScreenMediator<RankView> {
///         RankMediator() : ScreenMediator(NavigatorViewId::STATS) {}
///     };
template <class V>
class ScreenMediator : public Mediator<V> {
protected:
    explicit ScreenMediator(NavigatorViewId viewId) : viewId(viewId) {
        navigator.Attach(*this, viewId, [this] { OnShow(); }, [this] { OnHide(); });
    }

    /// Either may come twice in a row: a dialog is shown again after a resume, and hidden again when it is trimmed.
    virtual void OnShow() { this->view.Show(); }
    virtual void OnHide() { this->view.Hide(); }

    void Navigate(NavigatorEvent event) const { navigator.Navigate(event); }
    /// Whether this view is on top of the navigator's stack.
    bool IsCurrent() const { return navigator.IsCurrent(viewId); }

    /// Further view ids of the same mediator are attached here.
    NavigatorLink navigator;

private:
    const NavigatorViewId viewId;
};

} // namespace Quorvex
