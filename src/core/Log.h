#pragma once

#include "core/Signal.h"

#include <fmt/format.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace Quorvex {

#ifdef NDEBUG
inline constexpr bool DEBUG_BUILD = false;
#else
inline constexpr bool DEBUG_BUILD = true;
#endif

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The process's log, for the main thread. Nothing in it is shown to the player.
class Log {
public:
    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values) {
        if (Heard(LogType::Log)) Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(values...)));
    }
    template <class... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values) {
        if (Heard(LogType::Warning)) Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
    }
    /// Something failed that the program expects to fail at times.
    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values) {
        if (Heard(LogType::Error)) Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(values...)));
    }
    static void Write(LogType type, const std::string& message);
    /// Whether an entry of the type would be printed or reach a listener of `Written`: a text made only for the log
    /// is worth making only then.
    static bool Heard(LogType type);

    /// A mistake in the program: an uncaught exception, a missing string, a layout warning. Always printed, and it
    /// fails the test or the `drive` run in which it happens.
    static void Fault(const std::string& message);
    static void CurrentException();
    static std::vector<std::string> TakeFaults();

    /// For entry points: runs the action and logs what it throws.
    template <class Action>
    static void Catching(Action&& action) {
        try {
            action();
        } catch (...) {
            CurrentException();
        }
    }

    /// Whether ordinary entries reach standard error, unless the variable QUORVEX_LOG says otherwise (1 or 0).
    static inline bool enabled = false;

    /// Every entry, printed or not.
    static Signal<LogType, std::string>& Written();
};

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

} // namespace Quorvex
