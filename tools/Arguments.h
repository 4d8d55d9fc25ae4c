#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace Quorvex::Tools {

/// Reads a program's arguments in their order. `take(argument, value)` is handed each one, where `value()` reads the
/// argument after it as its value; it answers false for an argument that it does not know. Such an argument, or one
/// whose value is missing, stops the program with `std::invalid_argument`.
inline void
ReadArguments(int argc, char** argv,
              const std::function<bool(const std::string& argument, const std::function<std::string()>& value)>& take) {
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const auto value = [&] {
            if (++index >= argc) throw std::invalid_argument(argument + " needs a value");
            return std::string(argv[index]);
        };
        if (!take(argument, value)) throw std::invalid_argument("unknown argument " + argument);
    }
}

} // namespace Quorvex::Tools
