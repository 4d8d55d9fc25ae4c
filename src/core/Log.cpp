/*
 * Prints entries to standard error if their type and the settings allow it, and dispatches every
 * entry to one shared signal. Faults take the same path through Write, and are also collected
 * until TakeFaults empties the list.
 */
#include "core/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <optional>
#include <string_view>

namespace Quorvex {

namespace {

constexpr std::size_t MOST_FAULTS_KEPT = 100;

std::vector<std::string> faults;

/// QUORVEX_LOG=1 (or any value but 0) prints every entry; QUORVEX_LOG=0 prints only exceptions, in any build.
std::optional<bool> Requested() {
    const char* value = std::getenv("QUORVEX_LOG");
    if (!value || !*value) return std::nullopt;
    return std::string_view(value) != "0";
}

bool Printed(LogType type) {
    // The environment is read once, at the first call, while Log::enabled is looked at each time.
    static const std::optional<bool> requested = Requested();
    return requested.value_or(Log::enabled) || type == LogType::Exception;
}

} // namespace

void Log::Write(LogType type, const std::string& message) {
    if (Printed(type)) fmt::print(stderr, "{}\n", message);
    Written().Dispatch(type, message);
}

bool Log::Heard(LogType type) {
    return Printed(type) || Written().Heard();
}

void Log::Fault(const std::string& message) {
    if (faults.size() < MOST_FAULTS_KEPT) faults.push_back(message);

    // A listener that fails while it handles a fault must not start an endless round.
    static bool reporting = false;
    if (std::exchange(reporting, true)) return;
    // Catching turns a listener's exception into a nested Fault, which is kept if there is room
    // but not written, as the flag is set. It also lets the reset below be reached.
    Catching([&] { Write(LogType::Exception, message); });
    reporting = false;
}

void Log::CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; elsewhere it would end the process.
        throw;
    } catch (const std::exception& error) {
        Fault(fmt::format("{}: {}", TypeName(typeid(error)), error.what()));
    } catch (...) {
        Fault("Unknown exception");
    }
}

std::vector<std::string> Log::TakeFaults() {
    return std::exchange(faults, {});
}

Signal<LogType, std::string>& Log::Written() {
    static Signal<LogType, std::string> signal;
    return signal;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free must release it. On failure it is null
    // and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace Quorvex
