#include "platform/scene/Context.h"

#include "core/Log.h"
#include "platform/qt/Items.h"

#include <map>

namespace Quorvex {

namespace {

Context* activeContext = nullptr;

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
    wakes.CancelAll();
    while (!views.empty())
        views.pop_back();
    FreeRetiredViews();
    activeContext = outer;
}

Context* Context::Active() {
    return activeContext;
}

void Context::CreateViews() {
    std::vector<Planned> now;
    const auto firstOnDemand = onDemand.size();
    for (auto& each : std::exchange(planned, {}))
        (each.onDemand ? onDemand : now).push_back(std::move(each));
    std::ranges::stable_partition(now, [](const Planned& each) { return std::holds_alternative<Layer>(each.place); });

    // One broken layout or mediator must not take the other screens with it.
    const auto firstNew = views.size();
    Places places(views);
    for (const auto& plan : now) {
        Log::Catching([&] {
            const auto* layer = std::get_if<Layer>(&plan.place);
            Make(plan, layer ? Node::Of(*layer) : places.Named(std::get<std::string>(plan.place)));
        });
    }
    // Before the mediators, which may already send what wakes one.
    for (auto index = firstOnDemand; index < onDemand.size(); ++index)
        for (const Wake wake : onDemand[index].wakes)
            wake(*this, wakes, [this, index] { MakeOnDemand(index); });
    for (auto i = firstNew, end = views.size(); i < end; ++i)
        Log::Catching([&] { Mediate(*views[i].view); });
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

void Context::MakeOnDemand(std::size_t index) {
    if (!onDemand[index].construct) return;
    const Planned plan = std::exchange(onDemand[index], {});
    const auto firstNew = views.size();
    Log::Catching([&] {
        const auto* layer = std::get_if<Layer>(&plan.place);
        Make(plan, layer ? Node::Of(*layer) : Places(views).Named(std::get<std::string>(plan.place)));
    });
    // The views that have their places inside it come with it, and so on inwards.
    for (auto made = firstNew; made < views.size(); ++made) {
        for (auto& each : onDemand) {
            const auto* name = std::get_if<std::string>(&each.place);
            if (!each.construct || !each.wakes.empty() || !name || !views[made].view->Has(*name)) continue;
            const Planned inner = std::exchange(each, {});
            Log::Catching([&] { Make(inner, views[made].view->Find(*name)); });
        }
    }
    for (auto i = firstNew, end = views.size(); i < end; ++i)
        Log::Catching([&] { Mediate(*views[i].view); });
}

void Context::Order(const Node& parent, const std::type_info& type) {
    const auto name = TypeName(type);
    View::order = {parent, name.substr(name.rfind(':') + 1)};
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
