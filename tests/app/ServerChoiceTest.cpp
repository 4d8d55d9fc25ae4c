#include "app/ServerChoice.h"

#include "backend-client/Veltria.h"
#include "platform/PlatformBindings.h"
#include "platform/scene/Context.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

/// Runs a process with one context, and answers with the id under which the embedded server knows the device.
std::string SignIn(const std::string& deviceId) {
    Injector process;
    BindEmbeddedServer(process);
    Context context;
    BindBackendClient(context, "");
    // Without views, nothing waits for them.
    context.CreateViews();

    std::string playerId;
    context.Get<VeltriaSDK::Veltria>().Auth.AuthenticateGuest(
        [&](const auto& login, auto&&...) { playerId = login.player.PlayerId(); }, [](auto&&...) { FAIL(); }, deviceId);
    Clock::Advance(1);
    return playerId;
}

TEST(ServerChoice, TheEmbeddedServerKeepsItsPlayersInTheProfile) {
    const std::string playerId = SignIn("first-device-0123456789");
    EXPECT_NE(playerId, "");
    EXPECT_NE(SignIn("other-device-0123456789"), playerId);
    EXPECT_EQ(SignIn("first-device-0123456789"), playerId);
}

TEST(ServerChoice, AnAddressLeavesTheEmbeddedServerUnmade) {
    Injector process;
    BindPlatformServices(process);
    BindEmbeddedServer(process);
    Context context;
    BindBackendClient(context, "http://chess.example:8080");
    EXPECT_EQ(context.Get<VeltriaSDK::ITransport>().DirectUrl("/files/a"), "http://chess.example:8080/files/a");
    EXPECT_FALSE(std::filesystem::exists(Files::InProfile("server")));
}

} // namespace
} // namespace Quorvex
