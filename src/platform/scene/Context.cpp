#include "platform/scene/Context.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/device/MemoryManager.h"
#include "platform/qt/Items.h"
#include "platform/qt/Runtime.h"
#include "platform/scene/Pointer.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <tuple>
#include <typeindex>

namespace Quorvex {

namespace {

Context* activeContext = nullptr;

/// How long after a view is let go its layout's items are surely deleted, which Qt does between frames.
constexpr double FREED_SECONDS = 0.5;
/// How long the player must have left the window alone before that is handed back: the collection takes most of a
/// frame, which must not fall among those of a swipe or a tap.
constexpr double STILL_SECONDS = 1;

/// Hands back the freed views' objects in the script engine's heap.
void CollectFreedObjects() {
    Runtime::Get().engine.collectGarbage();
}

/// Drops the freed views' pictures from the window's cache.
void DropFreedPictures() {
    Runtime::Get().window.releaseResources();
}

bool IsLeftAlone() {
    return Application::IsLeftAlone(STILL_SECONDS) && !Pointer::Get().isDown;
}

/// Gives back what the views let go left, once the player leaves the window alone, each part in a frame of its own.
Routine GiveBackFreed(Owner&) {
    co_await Seconds(FREED_SECONDS);
    for (const auto part : {&CollectFreedObjects, &DropFreedPictures, &MemoryManager::GiveBackFreedPages}) {
        co_await Until(&IsLeftAlone);
        part();
        co_await NextFrame();
    }
    Log::Info("Gave back what the views let go left");
}

/// What a view costs on virtual time, where the wall clock does not slice the frames.
constexpr double VIRTUAL_SECONDS_A_VIEW = 0.002;

/// The view on demand whose mediators are being made, and whether they are made at its wake.
const View* lateView = nullptr;
bool isWoken = false;

/// What the mediators of a view on demand listen to, and of that what had been sent by the time the view was let go.
struct LateNews {
    std::vector<const SignalBase*> listened;
    std::set<const SignalBase*> heardBefore;
};
/// By context and view.
std::map<std::pair<const Context*, std::type_index>, LateNews> lateNews;
/// Those of the view whose mediators are being made.
LateNews* news = nullptr;

/// A mediator made at its view's wake hears only what comes after it: news sent before then is lost to it, unless the
/// signal is one of its wakes (which would have made it then), means nothing to it (`Momentary`), or the mediator
/// asks for it again or reads it from a model (`Owner::ListenFromNow`). A view made again after it was let go is
/// checked only for what its earlier mediators did not hear: those took what they keep between its wakes from the
/// wakes and the models, as its new ones do.
void CheckLateListener(const SignalBase& signal) {
    if (news) news->listened.push_back(&signal);
    if (!isWoken || !signal.Sent() || !signal.Type() || signal.IsMomentary() || !lateView) return;
    if (news && news->heardBefore.contains(&signal)) return;
    Log::Fault(fmt::format("{} is made on demand, and its mediator listens to {}, which was sent before: make that a "
                           "wake, keep its news in a model, or ask for it again",
                           TypeName(typeid(*lateView)), TypeName(*signal.Type())));
}

/// Finds each named place for views once. Mostly a view already made declares it in its own layout, which spares a
/// search of the whole scene.
template <class Views>
class Places {
public:
    explicit Places(const Views& views) : views(views) {}

    Node Named(const std::string& name) {
        auto& place = found[name];
        if (!place) place = Find(name);
        return place;
    }

private:
    Node Find(const std::string& name) const {
        const auto wanted = QString::fromStdString(name);
        for (const auto& made : views)
            if (auto* item = Items::FindDeclared(made.view->Item(), wanted)) return Node(item);
        return Node::Canvas().Find(name);
    }

    const Views& views;
    std::map<std::string, Node> found;
};

} // namespace

Context::Context() : outer(std::exchange(activeContext, this)) {
    sweeper.EveryFrame([this] { FreeRetiredViews(); });
}

Context::~Context() {
    Silence();
    maker.CancelAll();
    wakes.CancelAll();
    while (!views.empty())
        views.pop_back();
    FreeRetiredViews();
    // What was begun for this context's views is not to be taken by the next.
    Runtime::Get().DropPrepared();
    std::erase_if(lateNews, [this](const auto& entry) { return entry.first.first == this; });
    activeContext = outer;
}

Context* Context::Active() {
    return activeContext;
}

void Context::CreateViews() {
    const Batch batch = TakePlanned();
    Places places(views);
    for (const auto& plan : batch.now)
        MakeIn(plan, places);
    Finish(batch);
}

void Context::CreateViewsOverFrames(double secondsAFrame) {
    MakeOverFrames(maker, *this, TakePlanned(), secondsAFrame);
}

Routine Context::MakeOverFrames(Owner& /*maker*/, Context& context, Batch batch, double secondsAFrame) {
    using WallClock = std::chrono::steady_clock;
    const Clock::Hold hold;
    const auto began = WallClock::now();
    Places places(context.views);
    // The longest that making one view has taken so far: a view is begun only where one as long still fits.
    WallClock::duration longestMade{};
    int frames = 0;
    for (std::size_t next = 0; next < batch.now.size(); ++frames) {
        if (frames > 0) co_await NextFrame();
        // What the frame did before counts against its slice, so that the two fit in the frame.
        const double spent = Clock::UnscaledNow() - Clock::UnscaledTime();
        const auto sliceEnd = WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                                     std::chrono::duration<double>(secondsAFrame - spent));
        double virtualSeconds = 0;
        do {
            // A large layout would take a frame of its own and more: it is begun ahead and made in slices, and the
            // view takes it once it is finished, in what the slice leaves for making a view as long as the longest so
            // far. Virtual time makes each at once, so that a run repeats.
            if (!Clock::IsVirtual() && !PrepareBefore(*batch.now[next].type, sliceEnd - longestMade)) break;
            const auto making = WallClock::now();
            context.MakeIn(batch.now[next++], places);
            longestMade = std::max(longestMade, WallClock::now() - making);
            virtualSeconds += VIRTUAL_SECONDS_A_VIEW;
        } while (next < batch.now.size() &&
                 (Clock::IsVirtual() ? virtualSeconds < secondsAFrame : WallClock::now() + longestMade < sliceEnd));
    }
    context.Finish(batch);
    Log::Info("Made {} views in {} frames, {:.0f} ms", batch.now.size(), frames,
              std::chrono::duration<double, std::milli>(WallClock::now() - began).count());
}

void Context::RefuseRepeats(const std::type_info& view, const std::vector<Wake>& wakes) {
    for (auto wake = wakes.begin(); wake != wakes.end(); ++wake)
        if (std::find(wake + 1, wakes.end(), *wake) != wakes.end())
            throw std::logic_error(TypeName(view) +
                                   " lists one of its wakes twice, or the one that its mediator brings");
}

bool Context::PrepareBefore(const std::type_info& type, std::chrono::steady_clock::time_point sliceEnd) {
    auto& runtime = Runtime::Get();
    const auto layout = LayoutOf(type);
    if (!Runtime::HasLayout(layout)) return true;
    if (runtime.Prepared(layout) == 0) {
        try {
            runtime.Prepare(layout);
        } catch (const std::exception&) {
            // Made at once, which says why.
            return true;
        }
    }
    while (!runtime.IsPrepared(layout)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(sliceEnd - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        runtime.PrepareFor(static_cast<int>(left.count()));
    }
    return true;
}

Context::Batch Context::TakePlanned() {
    Batch batch{.firstOnDemand = onDemand.size(), .firstNew = views.size()};
    for (auto& each : std::exchange(planned, {}))
        (each.onDemand ? onDemand : batch.now).push_back(std::move(each));
    std::ranges::stable_partition(batch.now,
                                  [](const Planned& each) { return std::holds_alternative<Layer>(each.place); });
    return batch;
}

template <class Finder>
void Context::MakeIn(const Planned& plan, Finder& places) {
    Log::Catching([&] {
        const auto* layer = std::get_if<Layer>(&plan.place);
        Make(plan, layer ? Node::Of(*layer) : places.Named(std::get<std::string>(plan.place)));
    });
}

void Context::Finish(const Batch& batch) {
    // Before the mediators, which may already send what wakes one.
    for (auto index = batch.firstOnDemand; index < onDemand.size(); ++index)
        for (const Wake wake : onDemand[index].wakes)
            wake(*this, wakes, [this, index] { MakeOnDemand(index, true); });
    for (auto& [type, moment, canGo] : std::exchange(releasing, {})) {
        // What was begun ahead for it and not taken goes too, and is begun again at its next moment.
        std::set<std::string> begun;
        for (const auto& each : preparing)
            if (*each.type == *type) begun.insert(each.layout);
        // The moment comes before the views that it hides are hidden.
        moment(*this, wakes, [this, type, canGo, begun] {
            sweeper.Delay(0, [this, type, canGo, begun] {
                if (!canGo()) return;
                ReleaseIfHidden(*type);
                for (const auto& layout : begun)
                    Runtime::Get().DropPrepared(layout);
            });
        });
    }
    // In the frame after the moment, which has what the moment shows to make.
    for (auto& [type, layout, moment, count] : std::exchange(preparing, {}))
        moment(*this, wakes, [this, type, layout, count] {
            sweeper.Delay(0, [this, type, layout, count] { PrepareOnDemand(*type, layout, count); });
        });
    // One broken mediator must not take the other screens with it either.
    for (auto i = batch.firstNew, end = views.size(); i < end; ++i)
        Log::Catching([&] { Mediate(*views[i].view); });
    viewsMade.Dispatch();
}

void Context::CreateAllViews() {
    for (std::size_t index = 0; index < onDemand.size(); ++index)
        if (!onDemand[index].wakes.empty()) MakeOnDemand(index);
    for (const auto& left : onDemand)
        if (left.construct)
            Log::Fault(fmt::format("{} has neither a wake nor a place in a view on demand", TypeName(*left.type)));
}

void Context::Make(const Planned& plan, const Node& parent) {
    auto view = plan.construct(*this, parent);
    const auto* layer = std::get_if<Layer>(&plan.place);
    // Among the views of its layer, one made later lies where the order of the bindings puts it.
    if (layer && plan.onDemand) {
        const Made* next = nullptr;
        for (const auto& made : views)
            if (made.layer == *layer && made.rank > plan.rank && (!next || made.rank < next->rank)) next = &made;
        if (next) view->Item().stackBefore(&next->view->Item());
    }
    views.push_back({std::move(view), plan.rank, layer ? std::optional(*layer) : std::nullopt});
}

void Context::MakeOnDemand(std::size_t index, bool woken) {
    if (!onDemand[index].construct) return;
    const Planned plan = std::exchange(onDemand[index], {});
    const auto firstNew = views.size();
    Places places(views);
    MakeIn(plan, places);
    if (views.size() > firstNew) {
        views[firstNew].onDemandIndex = index;
        views[firstNew].plan = plan;
    }
    if (const auto release = released.find(*plan.type); release != released.end() && views.size() > firstNew) {
        View& made = *views[firstNew].view;
        // Its wakes stay armed, and make it again once its plan is back.
        made.Listen(made.shownChanged, [this, type = plan.type, canGo = release->second](bool shown) {
            if (!shown)
                sweeper.Delay(0, [this, type, canGo] {
                    if (canGo()) ReleaseIfHidden(*type);
                });
        });
    }
    // The views that have their places inside it come with it, and so on inwards.
    for (auto made = firstNew; made < views.size(); ++made) {
        const View* holder = views[made].view.get();
        for (std::size_t innerIndex = 0; innerIndex < onDemand.size(); ++innerIndex) {
            auto& each = onDemand[innerIndex];
            const auto* name = std::get_if<std::string>(&each.place);
            if (!each.construct || !each.wakes.empty() || !name || !holder->Has(*name)) continue;
            // The name lives in the plan, which leaves its entry here.
            const Planned inner = std::exchange(each, {});
            const auto before = views.size();
            Log::Catching([&] { Make(inner, holder->Find(std::get<std::string>(inner.place))); });
            if (views.size() > before) {
                views.back().onDemandIndex = innerIndex;
                views.back().plan = inner;
                views.back().holder = holder;
            }
        }
    }
    const auto outer = std::tuple(lateView, isWoken, news, Owner::onListen);
    isWoken = woken;
    Owner::onListen = &CheckLateListener;
    for (auto i = firstNew, end = views.size(); i < end; ++i) {
        View& view = *views[i].view;
        lateView = &view;
        news = &lateNews[{this, typeid(view)}];
        news->listened.clear();
        Log::Catching([&] { Mediate(view); });
    }
    std::tie(lateView, isWoken, news, Owner::onListen) = outer;
}

std::string Context::LayoutOf(const std::type_info& type) {
    const auto name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

void Context::Release(const View& view) {
    // A holder lies in `views` before the views in its places, which were made after it.
    std::vector<const View*> going{&view};
    for (const auto& made : views)
        if (made.holder && std::ranges::find(going, made.holder) != going.end()) going.push_back(made.view.get());
    const auto name = TypeName(typeid(view));
    // The innermost first, while the places that hold them are still there.
    for (auto each = going.rbegin(); each != going.rend(); ++each) {
        const auto made = std::ranges::find_if(views, [&](const Made& entry) { return entry.view.get() == *each; });
        if (made == views.end() || !made->onDemandIndex) throw std::logic_error("Only a view on demand is let go");
        const View& leaving = **each;
        auto& heard = lateNews[{this, typeid(leaving)}];
        heard.heardBefore.clear();
        for (const SignalBase* signal : heard.listened)
            if (signal->Sent()) heard.heardBefore.insert(signal);
        onDemand[*made->onDemandIndex] = made->plan;
        views.erase(made);
    }
    // Freed now rather than after the frame, so that no owner among their members and their mediators' (a count, a
    // routine of a part that is not a view) goes on in this frame's routines to write to a layout that is gone. A view
    // is let go only from the sweeper's own calls, never from inside one of its handlers.
    FreeRetiredViews();
    Log::Info("Let {} go, with {} views inside it", name, going.size() - 1);
    // Once for all the views let go together, after the last of them.
    givingBack.Stop();
    givingBack = GiveBackFreed(sweeper);
}

void Context::ReleaseIfHidden(const std::type_info& type) {
    const auto made = std::ranges::find_if(views, [&](const Made& each) {
        const View& view = *each.view;
        return each.onDemandIndex && typeid(view) == type;
    });
    if (made != views.end() && !made->view->IsShown()) Release(*made->view);
}

void Context::Order(const Node& parent, const std::type_info& type) {
    View::order = {parent, LayoutOf(type)};
}

void Context::PrepareOnDemand(const std::type_info& type, const std::string& layout, int count) {
    const auto plan =
        std::ranges::find_if(onDemand, [&](const Planned& each) { return each.type && *each.type == type; });
    if (plan == onDemand.end() || !plan->construct) return;
    PrepareLayouts(layout, count);
}

void Context::PrepareLayouts(const std::string& layout, int count) {
    for (int more = count - Runtime::Get().Prepared(layout); more > 0; --more)
        Log::Catching([&] { Runtime::Get().Prepare(layout); });
}

void Context::Mediate(View& view) {
    for (auto* part : std::vector(view.parts))
        Mediate(*part);

    const auto binding = mediators.find(typeid(view));
    if (binding == mediators.end() || view.mediator) return;
    MediatorBase::viewToMediate = &view;
    view.mediator = binding->second(*this);
    view.mediator->OnRegister();
}

View& Context::FindView(const std::type_info& type) {
    for (const auto& made : views)
        if (auto& view = *made.view; typeid(view) == type) return view;
    for (std::size_t index = 0; index < onDemand.size(); ++index)
        if (onDemand[index].construct && *onDemand[index].type == type) {
            MakeOnDemand(index);
            return FindView(type);
        }
    throw std::logic_error("There is no " + TypeName(type));
}

void Context::FreeRetiredViews() {
    // Freeing a view retires the rows that it holds.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

} // namespace Quorvex
