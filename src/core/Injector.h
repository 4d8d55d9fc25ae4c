#pragma once

#include "core/Owner.h"

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quorvex {

namespace Detail {
class InjectionPoint;
}

/// Binds interfaces to implementations and signals to commands, and makes objects with their `Inject` members filled.
///
/// A shared object is made when it is first injected and lives as long as the injector. Signals need no binding.
/// Binding an interface again replaces the binding, which is how tests put in fakes. An injector made while
/// another is alive is nested in it: it has signals of its own, and takes from the outer one what it does not bind.
class Injector {
public:
    enum class Runs { Always, Once };

    Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    virtual ~Injector();

    /// The newest injector alive.
    static Injector& Current();

    /// One shared object, also injectable by its own type and by every other interface bound to it.
    template <class Interface, class Implementation = Interface>
    void Bind() {
        if (!IsBound<Implementation>()) Register(typeid(Implementation), {.make = &Make<Implementation>});
        if constexpr (!std::is_same_v<Interface, Implementation>)
            Register(typeid(Interface), {.alias = [](Injector& injector) -> void* {
                         return static_cast<Interface*>(&injector.Get<Implementation>());
                     }});
    }

    /// A new object for every member into which it is injected.
    template <class Interface, class Implementation>
    void BindPerInjection() {
        Register(typeid(Interface), {.make = &Make<Implementation, Interface>, .perInjection = true});
    }

    /// An object made elsewhere, which must outlive the injector.
    template <class Interface>
    void BindInstance(std::type_identity_t<Interface>& instance) {
        Register(typeid(Interface), {.instance = &instance});
    }

    template <class SignalType, class CommandType>
    void BindCommand(Runs runs = Runs::Always) {
        SetCommand(Get<SignalType>(), &Make<CommandType>, &Execute<typename SignalType::Payload, CommandType>, runs);
    }

    template <class T>
    bool IsBound() const {
        return bindings.contains(typeid(T));
    }

    /// The shared object or signal. Throws when nothing is bound.
    template <class T>
    T& Get() {
        return *static_cast<T*>(Resolve(typeid(T), SignalMaker<T>(), nullptr));
    }

    /// A new object with its `Inject` members filled and its `PostConstruct` (public, optional) run.
    template <class T, class... Arguments>
    std::unique_ptr<T> Create(Arguments&&... arguments) {
        Construction construction(*this);
        std::unique_ptr<T> object(new T(std::forward<Arguments>(arguments)...));
        construction.Finish();
        if constexpr (requires { object->PostConstruct(); }) object->PostConstruct();
        return object;
    }

    /// Makes every bound object and command, and names the interfaces that were asked for without being bound.
    std::set<std::string> FindMissingBindings();

protected:
    /// Silences every object's callbacks, so that nothing runs while the objects are taken apart.
    void Silence();

private:
    friend class Detail::InjectionPoint;
    template <class T>
    friend class Inject;
    class CommandBinding;

    /// A freshly constructed object, with its type erased.
    struct Made {
        void* object;
        Owner* owner;
        void (*postConstruct)(void*);
        void (*destroy)(void*);
    };
    using Maker = Made (*)();
    using Executor = void (*)(void* command, const void* payload);

    struct Binding {
        Maker make = nullptr;
        void* (*alias)(Injector&) = nullptr;
        void* instance = nullptr;
        bool perInjection = false;
    };

    struct Held {
        std::shared_ptr<void> object;
        Owner* owner;
    };

    /// Collects the `Inject` members that come into being while an object is constructed.
    class Construction {
    public:
        explicit Construction(Injector& injector);
        ~Construction();
        void Finish();

        static inline Construction* current = nullptr;
        Injector& injector;
        Construction* const outer;
        std::vector<Detail::InjectionPoint*> points;
    };

    template <class T, class As = T>
    static Made Make() {
        T* object = new T();
        if constexpr (std::is_base_of_v<SignalBase, T>) {
            static_cast<SignalBase*>(object)->type = &typeid(T);
            static_cast<SignalBase*>(object)->momentary = std::is_base_of_v<Momentary, T>;
        }
        Made made{static_cast<As*>(object), nullptr, nullptr,
                  [](void* erased) { delete static_cast<T*>(static_cast<As*>(erased)); }};
        if constexpr (std::is_convertible_v<T*, Owner*>) made.owner = object;
        if constexpr (requires { object->PostConstruct(); })
            made.postConstruct = [](void* erased) { static_cast<T*>(static_cast<As*>(erased))->PostConstruct(); };
        return made;
    }

    template <class T>
    static constexpr Maker SignalMaker() {
        if constexpr (std::is_base_of_v<SignalBase, T>)
            return &Make<T>;
        else
            return nullptr;
    }

    template <class Payload, class CommandType>
    static void Execute(void* erased, const void* payload) {
        auto& command = *static_cast<CommandType*>(erased);
        if constexpr (requires { command.Execute(); })
            command.Execute();
        else
            std::apply([&](const auto&... values) { command.Execute(values...); },
                       *static_cast<const Payload*>(payload));
    }

    void Register(const std::type_info& type, Binding binding);
    void SetCommand(SignalBase& signal, Maker make, Executor execute, Runs runs);
    void* Resolve(const std::type_info& type, Maker makeSignal, std::shared_ptr<void>* ownObject);
    Held Build(Maker make, void** publishAs = nullptr);

    Injector* const previous;
    std::unordered_map<std::type_index, Binding> bindings;
    std::set<std::string> missing;
    std::vector<Maker> commandMakers;
    std::vector<Held> signals;
    std::vector<Held> objects;
    std::vector<Held> waitingCommands;
    Owner housekeeping;
};

namespace Detail {

/// The part of `Inject` that does not depend on the type.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

protected:
    InjectionPoint(const std::type_info& type, Injector::Maker makeSignal);
    ~InjectionPoint();

    void* Object() const { return object ? object : Resolve(); }

private:
    friend class Quorvex::Injector;

    void* Resolve() const;

    const std::type_info& type;
    const Injector::Maker makeSignal;
    mutable void* object = nullptr;
    mutable std::shared_ptr<void> ownObject;
};

} // namespace Detail

/// A dependency, filled after its holder is constructed so that cycles resolve. In an object that the injector did
/// not make it is filled at first use. Using one that has no binding throws.
template <class T>
class Inject : Detail::InjectionPoint {
public:
    Inject() : InjectionPoint(typeid(T), Injector::SignalMaker<T>()) {}

    T* operator->() const { return static_cast<T*>(Object()); }
    T& operator*() const { return *operator->(); }
};

} // namespace Quorvex
