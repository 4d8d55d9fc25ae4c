#pragma once

#include "core/Promise.h"
#include "drive/Driver.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

#include <optional>
#include <tuple>

namespace Quorvex {

/// The fixture of a test that plays the whole game on its embedded server, from an empty profile.
class Journey : public testing::Test, public Driver {
protected:
    void Launch();
    /// Puts the consent screen, the tutorial and the warm-up puzzle behind the player.
    void PrepareReturningPlayer();
    /// Starts as `LaunchToLobby` does, for a journey that expects a pop-up and waits for it itself.
    void LaunchToFirstPopup();
    /// Brings a returning player to the lobby with no pop-up pending. `Prepare` the account before it.
    void LaunchToLobby();
    /// Turns the lobby's carousel to a card, as "CPUCardView", by swiping.
    void SwipeToCard(const std::string& card);
    /// Fails where a tooltip covers a control or a text, and saves <QUORVEX_SHOTS>/<name>.png when that variable
    /// names a folder.
    void Look(const std::string& name);
    /// How many clicks have played since the last call.
    long TakeClicks();

    /// Whether two elements overlap by more than a sliver.
    static bool Overlap(const Automation::Element& a, const Automation::Element& b);
    /// Whether `inner` lies within `outer`, but for a sliver.
    static bool Inside(const Automation::Element& inner, const Automation::Element& outer);
    /// How much wider the margin on one side of `inner` within `outer` is than the one on the other side.
    static float OffCentre(const Automation::Element& inner, const Automation::Element& outer);

    /// What a promise gives, once it has.
    template <class... Values>
    std::tuple<Values...> Await(const Promise<Values...>& promise) {
        std::optional<std::tuple<Values...>> answer;
        Owner waiter;
        promise.Then(waiter, [&](const Values&... values) { answer.emplace(values...); });
        Until([&] { return answer.has_value(); }, 40, "an answer");
        return *answer;
    }

    /// Changes the player's account, and creates it if need be. The game sees the change at its next launch.
    void Prepare(const std::function<void(Server::Player&)>& change) { server->Edit(PlayerId(), change); }
    /// The account as the server has it now.
    Server::Player OnServer() { return server->Read(PlayerId()); }
    std::string PlayerId();

    /// Also gives the window back the size that the journey found, so that one that changes it (and fails halfway)
    /// leaves the next one as it would be alone.
    void TearDown() override;

    const std::shared_ptr<TestServer> server = std::make_shared<TestServer>();

private:
    void SaveShot(const std::string& name);

    const Vec2 foundWindowSize = Automation::WindowSize();
};

} // namespace Quorvex
