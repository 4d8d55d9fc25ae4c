#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

/// What the context needs of every mediator.
class MediatorBase : public Owner {
public:
    /// The view and the injected members are ready.
    virtual void OnRegister() {}
    /// The view is about to go. Subscriptions need no undoing.
    virtual void OnRemove() {}

protected:
    friend class Context;

    /// The view of the mediator now being constructed.
    static inline View* viewToMediate = nullptr;
};

/// Stands between one view and the rest of the game, for as long as the view lives, shown or not.
template <class V>
class Mediator : public MediatorBase {
protected:
    V& view = static_cast<V&>(*viewToMediate);

    /// Hears the signal only while the view is shown, for news that the view reads from the models when it is shown:
    /// what came while it was hidden, or before it was made, does not matter to it (`Owner::ListenFromNow`).
    template <class Source, class Handler>
    TaskHandle ListenWhileShown(Source& source, Handler handler) {
        if constexpr (std::is_invocable_v<Handler>) {
            return ListenFromNow(source, [this, handler = std::move(handler)] {
                if (view.IsShown()) handler();
            });
        } else {
            return ListenFromNow(source, [this, handler = std::move(handler)](const auto&... values) -> void {
                if (view.IsShown()) handler(values...);
            });
        }
    }
};

} // namespace Quorvex
