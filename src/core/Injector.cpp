/*
 * Resolves types to objects and runs commands when signals are dispatched. `Resolve` looks in this
 * injector's bindings and then in those of the one it is nested in; `Build` constructs an object,
 * fills its collected injection points and runs its `PostConstruct`. Filling a point may build
 * further objects, so the two call each other. The current injector and the construction in
 * progress are global, so injectors must be destroyed in the reverse order of their making.
 */
#include "core/Injector.h"

#include "core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvex {

namespace {

Injector* currentInjector = nullptr;

/// While an outer injector makes an object, its members must not be filled from a shorter-lived one.
struct CurrentInjector {
    explicit CurrentInjector(Injector* injector) : saved(std::exchange(currentInjector, injector)) {}
    ~CurrentInjector() { currentInjector = saved; }

    Injector* const saved;
};

} // namespace

class Injector::CommandBinding final : public Callback {
public:
    CommandBinding(Injector& injector, Maker make, Executor execute, Runs runs)
        : injector(injector), make(make), execute(execute), runs(runs) {}

    void Call(const void* payload) override {
        auto command = injector.Build(make);
        // Cancelled before the command runs, so a nested dispatch of the same signal finds the
        // binding already cancelled.
        if (runs == Runs::Once) Cancel();
        execute(command.object.get(), payload);
        // A command that waits for nothing is not kept, and is destroyed when this call returns.
        if (command.owner && command.owner->HasPendingWork()) injector.waitingCommands.push_back(std::move(command));
    }

private:
    Injector& injector;
    const Maker make;
    const Executor execute;
    const Runs runs;
};

Injector::Injector() : previous(std::exchange(currentInjector, this)) {
    // A command ends inside one of its own callbacks, so it is destroyed later, from here.
    housekeeping.EveryFrame([this] {
        std::vector<Held> ended;
        std::erase_if(waitingCommands, [&](const Held& command) {
            return !command.owner->HasPendingWork() && ended.emplace_back(command).owner;
        });
    });
}

Injector::~Injector() {
    Silence();
    waitingCommands.clear();
    // An object joins the list after those built while its members were filled, so going from the
    // back destroys it before them. Each is off the list before its destructor runs, which may
    // therefore use the list.
    while (!objects.empty()) {
        const auto last = std::move(objects.back());
        objects.pop_back();
    }
    signals.clear();
    currentInjector = previous;
}

void Injector::Silence() {
    housekeeping.CancelAll();
    // The loop runs over a copy, so it is not disturbed if `CancelAll` leads to changes in the
    // list.
    for (const auto* list : {&waitingCommands, &objects})
        for (const auto& held : std::vector(*list))
            if (held.owner) held.owner->CancelAll();
}

Injector& Injector::Current() {
    if (!currentInjector) throw std::logic_error("There is no injector");
    return *currentInjector;
}

void Injector::Register(const std::type_info& type, Binding binding) {
    bindings[type] = binding;
}

void Injector::SetCommand(SignalBase& signal, Maker make, Executor execute, Runs runs) {
    if (signal.command) signal.command->Cancel();
    signal.command = std::make_shared<CommandBinding>(*this, make, execute, runs);
    housekeeping.Own(signal.command);
    commandMakers.push_back(make);
}

void* Injector::Resolve(const std::type_info& type, Maker makeSignal, std::shared_ptr<void>* ownObject) {
    if (!makeSignal && !bindings.contains(type)) {
        if (!previous) throw std::logic_error("Nothing is bound to " + TypeName(type));
        const CurrentInjector outer(previous);
        return previous->Resolve(type, nullptr, ownObject);
    }

    // For a signal this adds an empty binding on first use, whose `instance` is filled below. The
    // reference stays valid while nested builds add more, because an `unordered_map` does not move
    // its elements.
    auto& binding = bindings[type];
    if (binding.instance) return binding.instance;
    if (binding.alias) return binding.alias(*this);
    if (binding.perInjection) {
        if (!ownObject) throw std::logic_error(TypeName(type) + " has no shared instance");
        return (*ownObject = Build(binding.make).object).get();
    }
    auto held = Build(makeSignal ? makeSignal : binding.make, &binding.instance);
    return (makeSignal ? signals : objects).emplace_back(std::move(held)).object.get();
}

Injector::Held Injector::Build(Maker make, void** publishAs) {
    Construction construction(*this);
    const Made made = make();
    Held held{{made.object, made.destroy}, made.owner};

    // Published before its members are filled, so that they can refer back to it.
    if (publishAs) *publishAs = made.object;
    try {
        construction.Finish();
        if (made.postConstruct) made.postConstruct(made.object);
    } catch (...) {
        // A published object must stay alive even if filling it fails, since others may already
        // hold its address.
        if (publishAs) objects.push_back(held);
        throw;
    }
    return held;
}

std::set<std::string> Injector::FindMissingBindings() {
    for (const auto make : commandMakers)
        Build(make);

    // The types are collected first, because building objects can add signal bindings to the map.
    std::vector<std::type_index> types;
    for (const auto& [type, binding] : bindings)
        types.push_back(type);
    for (const auto& type : types) {
        auto& binding = bindings.at(type);
        if (binding.make && !binding.instance)
            objects.push_back(Build(binding.make, binding.perInjection ? nullptr : &binding.instance));
    }
    return missing;
}

Injector::Construction::Construction(Injector& injector) : injector(injector), outer(std::exchange(current, this)) {}

Injector::Construction::~Construction() {
    current = outer;
}

void Injector::Construction::Finish() {
    // From here on new injection points no longer join `points`, which would upset the loop over
    // it.
    current = nullptr;
    for (auto* point : points) {
        const Injector* holder = &injector;
        while (holder && !holder->bindings.contains(point->type))
            holder = holder->previous;
        // An unbound type is only noted here; the exception comes if the member is used.
        if (point->makeSignal || holder)
            point->Object();
        else
            injector.missing.insert(TypeName(point->type));
    }
}

namespace Detail {

InjectionPoint::InjectionPoint(const std::type_info& type, Injector::Maker makeSignal)
    : type(type), makeSignal(makeSignal) {
    if (auto* construction = Injector::Construction::current) construction->points.push_back(this);
}

InjectionPoint::~InjectionPoint() {
    // A point destroyed while its holder is still being constructed must not leave a dangling
    // pointer in the list.
    if (auto* construction = Injector::Construction::current) std::erase(construction->points, this);
}

void* InjectionPoint::Resolve() const {
    // The address is cached, so binding the type again later does not change a point that is
    // already filled.
    return object = Injector::Current().Resolve(type, makeSignal, &ownObject);
}

} // namespace Detail

} // namespace Quorvex
