#pragma once

#include <string>

namespace Quorvex {

/// A shared library that the game loads when it first needs it: `lib<name>.so` from the `lib` folder beside the
/// program's own, or else from the system's path.
class Plugin {
public:
    /// Throws if it cannot be loaded. Loading it again finds the same library.
    explicit Plugin(std::string name);

    /// Throws if the library has no such entry point.
    template <class Function>
    Function* Find(const char* entryPoint) const {
        return reinterpret_cast<Function*>(Address(entryPoint));
    }

private:
    void* Address(const char* entryPoint) const;

    std::string name;
    void* library;
};

} // namespace Quorvex
