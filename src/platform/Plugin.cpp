/*
 * Opens a shared library on construction and looks up its entry points by name, throwing when
 * either fails, so that a constructed Plugin holds an open handle.
 */
#include "platform/Plugin.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace Quorvex {

Plugin::Plugin(std::string name) : name(std::move(name)) {
    const std::string fileName = "lib" + this->name + ".so";
    std::error_code ignored;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "../lib" / fileName;
    // A bare file name makes dlopen search the system's library path.
    library = dlopen(std::filesystem::exists(beside, ignored) ? beside.c_str() : fileName.c_str(), RTLD_NOW);
    if (!library) throw std::runtime_error(dlerror());
}

void* Plugin::Address(const char* entryPoint) const {
    void* const function = dlsym(library, entryPoint);
    if (!function) throw std::runtime_error(name + " has no entry point " + entryPoint);
    return function;
}

} // namespace Quorvex
