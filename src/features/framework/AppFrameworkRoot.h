#pragma once

#include "core/Log.h"
#include "features/framework/launch/EnvironmentSelector.h"
#include "features/framework/launch/SplashLoader.h"
#include "platform/scene/Context.h"

namespace Quorvex {

/// Makes and starts the game's context when the loader asks for it, and throws it away when the loader's watchdog
/// restarts the launch. It lives in the process's own context, in which the game's is nested.
class AppFrameworkRoot : public Owner {
public:
    /// Makes the bindings of a new context. The address is that of the chosen environment's server.
    using MapBindings = std::function<void(Context& context, const std::string& serverUrl)>;

    /// What the bindings take from the process that is slow to make, such as a server in the process: made just before
    /// them, or a frame before where the launch opened a dialog, whose frame it must not hold up.
    using MakeAhead = std::function<void(const std::string& serverUrl)>;

    explicit AppFrameworkRoot(MapBindings mapBindings, MakeAhead makeAhead = {})
        : mapBindings(std::move(mapBindings)), makeAhead(std::move(makeAhead)) {}
    ~AppFrameworkRoot() override { CancelAll(); }

    void Launch();
    /// Whether the context is there and has made its views.
    bool IsLoaded() const { return context && context->ViewsMade().IsAnswered(); }

    /// Empty until the first load, and while a restart waits for the network.
    std::unique_ptr<Context> context;

private:
    Routine LoadGame();
    void OnViewsMade();
    void OnRestartGame();
    void HandleLog(LogType type, const std::string& message);

    const MapBindings mapBindings;
    const MakeAhead makeAhead;
    Promise<std::string> serverUrl;

    Inject<SplashLoader> loader;
    Inject<EnvironmentSelector> environmentSelector;
    Inject<ABTest> abTest;
};

} // namespace Quorvex
