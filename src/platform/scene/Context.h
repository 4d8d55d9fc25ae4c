#pragma once

#include "core/Injector.h"
#include "platform/scene/Mediator.h"

namespace Quorvex {

/// The injector together with the scene: it also binds views to mediators and owns the views that always exist.
class Context : public Injector {
public:
    Context();
    ~Context() override;

    /// The context alive, if any.
    static Context* Active();

    /// Every view of exactly this class gets such a mediator: list rows and parts of other views too.
    template <class V, class M>
    void BindMediator() {
        mediators[typeid(V)] = [](Injector& injector) -> std::unique_ptr<MediatorBase> { return injector.Create<M>(); };
    }

    /// A view that `CreateViews` makes, with its mediator if it has one. It goes into a layer, in the order of these
    /// calls, or into the node of that name in another such view, whichever feature that belongs to.
    template <class V, class M = void>
    void AddView(std::variant<Layer, std::string> place) {
        if constexpr (!std::is_void_v<M>) BindMediator<V, M>();
        planned.push_back({std::move(place), [](Context& context, const Node& parent) -> ViewPtr<View> {
                               return context.Construct<V>(parent);
                           }});
    }

    /// Makes the views added since the last call, and then their mediators.
    void CreateViews();

    template <class V, class... Arguments>
    ViewPtr<V> MakeView(const Node& parent, Arguments&&... arguments) {
        auto view = Construct<V>(parent, std::forward<Arguments>(arguments)...);
        Mediate(*view);
        return view;
    }

    /// One of the views that `CreateViews` made. For tests and tools.
    template <class V>
    V& ViewOf() {
        return static_cast<V&>(FindView(typeid(V)));
    }

private:
    friend struct ViewDeleter;

    struct Planned {
        std::variant<Layer, std::string> place;
        ViewPtr<View> (*construct)(Context&, const Node&);
    };

    template <class V, class... Arguments>
    ViewPtr<V> Construct(const Node& parent, Arguments&&... arguments) {
        Order(parent, typeid(V));
        return ViewPtr<V>(Create<V>(std::forward<Arguments>(arguments)...).release());
    }

    static void Order(const Node& parent, const std::type_info& type);
    void Mediate(View& view);
    View& FindView(const std::type_info& type);
    void FreeRetiredViews();

    Context* const outer;
    std::unordered_map<std::type_index, std::unique_ptr<MediatorBase> (*)(Injector&)> mediators;
    std::vector<Planned> planned;
    std::vector<ViewPtr<View>> views;
    std::vector<std::unique_ptr<View>> retired;
    Owner sweeper;
};

/// Makes a view at run time (a list row, say) under the parent, injected and mediated.
template <class V, class... Arguments>
ViewPtr<V> MakeView(const Node& parent, Arguments&&... arguments) {
    if (!Context::Active()) throw std::logic_error("There is no context");
    return Context::Active()->MakeView<V>(parent, std::forward<Arguments>(arguments)...);
}

} // namespace Quorvex
