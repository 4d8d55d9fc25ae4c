#pragma once

#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/scene/Mediator.h"

#include <chrono>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_set>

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
        Plan<V, M>(std::move(place), {}, false);
    }

    /// Arranges for a view on demand to be made: `make` is to be called just before its mediator would first hear of
    /// something. See `WakeOn`.
    using Wake = void (*)(Context& context, Owner& owner, std::function<void()> make);

    /// Like `AddView`, for a view that is rarely shown: it is made, with its mediator, at the first of its wakes,
    /// before that dispatch reaches any listener, so that the mediator hears what it would have heard from the
    /// start. A mediator that names a wake of its own (`M::ownWake`, a screen's first showing) brings it, and `wakes`
    /// lists only the others. Without wakes, it is made with the view on demand that holds its named place. It still
    /// lies among the views of its layer in the order of these calls.
    template <class V, class M = void>
    void AddViewOnDemand(std::variant<Layer, std::string> place, std::initializer_list<Wake> wakes = {}) {
        std::vector<Wake> all;
        if constexpr (requires { M::ownWake; }) all.push_back(M::ownWake);
        all.insert(all.end(), wakes);
        RefuseRepeats(typeid(V), all);
        Plan<V, M>(std::move(place), std::move(all), true);
    }

    /// A wake at every dispatch of the signal `S` of this context.
    template <class S>
    static void WakeOn(Context& context, Owner& owner, std::function<void()> make) {
        owner.Precede(context.Get<S>(), std::move(make));
    }

    /// A wake at the first dispatch of any of the signals `S...` of this context: for a view whose mediators hear
    /// many signals of their own flow.
    template <class... S>
    static void WakeOnAny(Context& context, Owner& owner, std::function<void()> make) {
        (owner.Precede(context.Get<S>(), make), ...);
    }

    /// Makes the views added since the last call, and then their mediators; views on demand wait for their wakes.
    void CreateViews();
    /// The same across frames, so that what moves on screen meanwhile keeps moving: each frame makes views until
    /// about that many seconds of it are used, and the frame that makes the last view also makes all the mediators,
    /// as `CreateViews` does. On virtual time each view counts as a fixed share of a frame, so that a run repeats, and
    /// the time waits for the last view. A context destroyed meanwhile frees the views made so far.
    void CreateViewsOverFrames(double secondsAFrame);
    /// Answered in the frame that the first views and their mediators of `CreateViews` or `CreateViewsOverFrames`
    /// are all there. What comes from outside the game before them waits for it.
    Promise<> ViewsMade() const { return viewsMade; }
    /// Makes every view on demand that is not made yet: for tests and tools that look at all of them.
    void CreateAllViews();

    /// Lets a view on demand go in the frame after it stops being shown, if `canGo` holds then, to be made again at
    /// its next wake: for a dialog that a player sees once or seldom, whose layout and pictures would otherwise stay
    /// for good. Not for a view that holds the named places of others.
    template <class V>
    void ReleaseWhenHidden(std::function<bool()> canGo = [] { return true; }) {
        released.insert_or_assign(typeid(V), std::move(canGo));
    }

    /// Lets a view on demand go at each of these moments (wakes such as `WhenShown`) at which `canGo` holds, in the
    /// frame after, unless it is shown then: for a view that a flow needs while it lasts and not after it, such as a
    /// game's screen and the dialogs of its end, to be made again at its next wake. The views on demand in named
    /// places inside it go with it. Its mediator must hear again at its wakes whatever it keeps between them.
    template <class V>
    void ReleaseAt(std::initializer_list<Wake> moments, std::function<bool()> canGo = [] { return true; }) {
        for (const Wake moment : moments)
            releasing.push_back({&typeid(V), moment, canGo});
    }

    /// Begins to make the layout of a view on demand over frames, a few milliseconds of each, at each of these
    /// moments (wakes such as `WhenShown` or `WakeOn`) that come some time before it is first needed, so that the
    /// frame that wakes it does not make its whole layout. Its mediator still comes at its wake. A view already made,
    /// or already begun, is left alone. A view that names a layout other than its class's
    /// names it here too.
    template <class V>
    void PrepareAt(std::initializer_list<Wake> moments, const std::string& layout = {}) {
        for (const Wake moment : moments)
            preparing.push_back({&typeid(V), layout.empty() ? LayoutOf(typeid(V)) : layout, moment, 1});
    }
    /// The same for the rows `R` that its first filling will make (`MakeView`): as many as make `count` waiting to be
    /// taken, while the view is not made yet.
    template <class V, class R>
    void PrepareRowsAt(std::initializer_list<Wake> moments, int count) {
        for (const Wake moment : moments)
            preparing.push_back({&typeid(V), LayoutOf(typeid(R)), moment, count});
    }
    /// The same for rows that `MakeView` will make: begins as many as make `count` waiting to be taken.
    template <class V>
    static void PrepareRows(int count) {
        PrepareLayouts(LayoutOf(typeid(V)), count);
    }

    template <class V, class... Arguments>
    ViewPtr<V> MakeView(const Node& parent, Arguments&&... arguments) {
        auto view = Construct<V>(parent, std::forward<Arguments>(arguments)...);
        Mediate(*view);
        return view;
    }

    /// One of the views that `CreateViews` made, or a view on demand, which this makes. For tests and tools.
    template <class V>
    V& ViewOf() {
        return static_cast<V&>(FindView(typeid(V)));
    }

private:
    friend struct ViewDeleter;

    struct Planned {
        std::variant<Layer, std::string> place;
        ViewPtr<View> (*construct)(Context&, const Node&);
        const std::type_info* type;
        std::vector<Wake> wakes;
        bool onDemand = false;
        /// Its place among the calls to `AddView`, which orders the views of a layer.
        std::size_t rank = 0;
    };

    struct Made {
        ViewPtr<View> view;
        std::size_t rank;
        std::optional<Layer> layer;
        /// A view on demand's entry in `onDemand` and its plan, which letting it go puts back.
        std::optional<std::size_t> onDemandIndex;
        Planned plan{};
        /// The view on demand that holds its named place, which takes it along when it goes.
        const View* holder = nullptr;
    };

    template <class V, class M>
    void Plan(std::variant<Layer, std::string> place, std::vector<Wake> wakes, bool onDemand) {
        if constexpr (!std::is_void_v<M>) BindMediator<V, M>();
        planned.push_back(
            {std::move(place),
             [](Context& context, const Node& parent) -> ViewPtr<View> { return context.Construct<V>(parent); },
             &typeid(V), std::move(wakes), onDemand, nextRank++});
    }

    template <class V, class... Arguments>
    ViewPtr<V> Construct(const Node& parent, Arguments&&... arguments) {
        Order(parent, typeid(V));
        return ViewPtr<V>(Create<V>(std::forward<Arguments>(arguments)...).release());
    }

    /// The views that one call of `CreateViews` makes.
    struct Batch {
        std::vector<Planned> now;
        std::size_t firstOnDemand = 0;
        std::size_t firstNew = 0;
    };

    /// A wake listed twice, such as the one that the mediator brings, is a fault of the bindings.
    static void RefuseRepeats(const std::type_info& view, const std::vector<Wake>& wakes);
    Batch TakePlanned();
    /// Makes it in its layer or in its named place; one broken layout must not take the other screens with it.
    template <class Finder>
    void MakeIn(const Planned& plan, Finder& places);
    /// Sets the wakes of the batch's views on demand and makes the mediators of its views.
    void Finish(const Batch& batch);
    static Routine MakeOverFrames(Owner& maker, Context& context, Batch batch, double secondsAFrame);
    /// Begins the layout of a view of that class ahead, and goes on with it until the slice ends: whether it is
    /// finished, or is not one that can be begun ahead.
    static bool PrepareBefore(const std::type_info& type, std::chrono::steady_clock::time_point sliceEnd);
    static void Order(const Node& parent, const std::type_info& type);
    /// The layout that a view with a layout of its own loads: its class's name.
    static std::string LayoutOf(const std::type_info& type);
    static void PrepareLayouts(const std::string& layout, int count);
    void Make(const Planned& plan, const Node& parent);
    /// Makes the view on demand of that index in `onDemand`, the views on demand in named places inside it, and then
    /// their mediators.
    void MakeOnDemand(std::size_t index, bool woken = false);
    void Mediate(View& view);
    /// Takes a view on demand that is not shown away, with those in named places inside it, and plans them again.
    void Release(const View& view);
    /// Lets the view on demand of that class go, if it is made and hidden.
    void ReleaseIfHidden(const std::type_info& type);
    void PrepareOnDemand(const std::type_info& type, const std::string& layout, int count);
    View& FindView(const std::type_info& type);
    void FreeRetiredViews();

    Context* const outer;
    std::unordered_map<std::type_index, std::unique_ptr<MediatorBase> (*)(Injector&)> mediators;
    std::vector<Planned> planned;
    /// Views on demand that are not made yet; a made one leaves an empty `construct`.
    std::vector<Planned> onDemand;
    std::size_t nextRank = 0;
    std::vector<Made> views;
    Owner wakes;
    std::unordered_map<std::type_index, std::function<bool()>> released;
    /// The moments of `PrepareAt`, armed with the wakes.
    struct Preparing {
        const std::type_info* type;
        std::string layout;
        Wake moment;
        int count;
    };
    std::vector<Preparing> preparing;
    /// The moments of `ReleaseAt`, armed with the wakes.
    struct Releasing {
        const std::type_info* type;
        Wake moment;
        std::function<bool()> canGo;
    };
    std::vector<Releasing> releasing;
    Owner maker;
    Promise<> viewsMade;
    std::vector<std::unique_ptr<View>> retired;
    Owner sweeper;
    /// What the views let go leave is given back once for all those let go together.
    TaskHandle givingBack;
};

/// Makes a view at run time (a list row, say) under the parent, injected and mediated.
template <class V, class... Arguments>
ViewPtr<V> MakeView(const Node& parent, Arguments&&... arguments) {
    if (!Context::Active()) throw std::logic_error("There is no context");
    return Context::Active()->MakeView<V>(parent, std::forward<Arguments>(arguments)...);
}

} // namespace Quorvex
