// The plug-in's five entry points. They are called from one thread; the output function from the engine's own.
#include "ai-plugin/Engine.h"

#include <memory>

#define QX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using OutputFunction = void (*)(const char* line);

std::atomic<OutputFunction> outputFunction = nullptr;

// Made on first use, so that at exit the engine's thread ends before the tables it reads.
std::unique_ptr<Quorvex::Ai::Engine>& RunningEngine() {
    static std::unique_ptr<Quorvex::Ai::Engine> engine;
    return engine;
}

void Write(const std::string& line) {
    if (const OutputFunction function = outputFunction) function(line.c_str());
}

} // namespace

QX_EXPORT void qx_setOutFuncPtr(OutputFunction function) {
    outputFunction = function;
}

QX_EXPORT void qx_init() {
    if (!RunningEngine()) RunningEngine() = std::make_unique<Quorvex::Ai::Engine>(Write);
}

QX_EXPORT void qx_cmd(const char* command) {
    if (RunningEngine() && command) RunningEngine()->Send(command);
}

QX_EXPORT void qx_echo(const char* text) {
    if (RunningEngine() && text) RunningEngine()->Send(std::string("echo ") + text);
}

QX_EXPORT void qx_shutdown() {
    RunningEngine().reset();
}
