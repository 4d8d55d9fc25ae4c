#include "platform/scene/Context.h"

#include "core/Log.h"

namespace Quorvex {

namespace {

Context* activeContext = nullptr;

} // namespace

Context::Context() : outer(std::exchange(activeContext, this)) {
    sweeper.EveryFrame([this] { FreeRetiredViews(); });
}

Context::~Context() {
    Silence();
    while (!views.empty())
        views.pop_back();
    FreeRetiredViews();
    activeContext = outer;
}

Context* Context::Active() {
    return activeContext;
}

void Context::CreateViews() {
    auto wanted = std::exchange(planned, {});
    std::ranges::stable_partition(wanted,
                                  [](const Planned& each) { return std::holds_alternative<Layer>(each.place); });

    // One broken layout or mediator must not take the other screens with it.
    const auto firstNew = views.size();
    for (const auto& [place, construct] : wanted) {
        Log::Catching([&] {
            const auto* layer = std::get_if<Layer>(&place);
            views.push_back(
                construct(*this, layer ? Node::Of(*layer) : Node::Canvas().Find(std::get<std::string>(place))));
        });
    }
    for (auto i = firstNew, end = views.size(); i < end; ++i)
        Log::Catching([&] { Mediate(*views[i]); });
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
    for (const auto& pointer : views)
        if (auto& view = *pointer; typeid(view) == type) return view;
    throw std::logic_error("There is no " + TypeName(type));
}

void Context::FreeRetiredViews() {
    // Freeing a view retires the rows that it holds.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

} // namespace Quorvex
