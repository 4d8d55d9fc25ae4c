#pragma once

#include "contracts/backend/IBackendSession.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/framework/AppFrameworkRoot.h"
#include "platform/scene/Automation.h"

#include <gmock/gmock.h>

namespace Quorvex {

/// The real loader, launch manager, root, navigator, models and system screens, over fakes of the other features.
class ShellFixture : public testing::Test, public Owner {
public:
    /// What the fakes were asked, in order.
    std::vector<std::string> calls;
    /// One for each sign-in attempt; none answers until the test says so.
    std::vector<Promise<BackendResult>> signIns;
    /// Whether the root has made what the bindings take from the process.
    bool madeAhead = false;
    std::map<std::string, std::string> remoteConfig;
    bool isFacebookLoggedIn = false;

protected:
    ShellFixture();
    ~ShellFixture() override;

    /// Starts a process on the same profile and runs it for that many frames: by default until the first sign-in
    /// attempt has left and the views are made, which a new player's consent screen comes before.
    void Launch(int frames = 5);
    /// Launches with consent stored, signs in and enters a lobby that has no view.
    void LaunchToLobby();

    template <class T>
    T& Get() {
        return Injector::Current().Get<T>();
    }
    template <class S, class... Values>
    void Send(Values... values) {
        Get<S>().Dispatch(values...);
    }
    /// Notes every dispatch of the signal among the calls.
    template <class S>
    void Record(std::string name) {
        Listen(Get<S>(), [this, name](const auto&... values) {
            calls.push_back((name + ... + fmt::format(" {}", static_cast<int>(values))));
        });
    }

    void Navigate(NavigatorEvent event) { Send<NavigatorEventSignal>(event); }
    NavigatorViewId CurrentView() { return Get<INavigatorModel>().CurrentViewId(); }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    auto Count(const std::string& call) const { return std::ranges::count(calls, call); }

    static bool Shows(std::string_view text);
    static Automation::Element Find(std::string_view name);
    static void Tap(std::string_view name);
    /// Saves <QUORVEX_SHOTS>/<name>.png when that variable names a folder.
    static void Look(const std::string& name);

private:
    void BindGame(Context& context);

    std::unique_ptr<Context> process;
    std::unique_ptr<AppFrameworkRoot> root;
};

} // namespace Quorvex
