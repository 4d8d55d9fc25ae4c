#include "app/ServerChoice.h"

#include "app/shared-server/ChessRules.h"
#include "backend-client/Veltria.h"
#include "backend-client/transport/HeldTransport.h"
#include "backend-client/transport/InProcessTransport.h"
#include "backend-client/transport/SocketTransport.h"
#include "platform/scene/Context.h"
#include "platform/storage/Files.h"
#include "server/GameServer.h"

namespace Quorvex {
namespace {

// The player's own process holds this server, so a check of the bot's moves here would guard against nothing, and
// it would hold up the game's own thread at the end of a game won against a strong bot: only a shared server makes it.
struct EmbeddedServer : Server::GameServer {
    EmbeddedServer() : GameServer({.dataFolder = Files::InProfile("server"), .newChessRules = NewChessRules}) {}
};

/// Lets the context own the two, which need arguments to be made.
struct BackendClient {
    std::unique_ptr<VeltriaSDK::ITransport> transport;
    std::unique_ptr<VeltriaSDK::Veltria> veltria;
};

std::unique_ptr<VeltriaSDK::ITransport> MakeTransport(Injector& context, const std::string& serverUrl) {
    if (serverUrl.empty())
        return std::make_unique<VeltriaSDK::InProcessTransport>(context.Get<Quorvex::Wire::IServer>());
    return std::make_unique<VeltriaSDK::SocketTransport>(serverUrl, context.Get<IHttpClient>(),
                                                         context.Get<IWebSocketClient>());
}

} // namespace

void BindEmbeddedServer(Injector& process) {
    process.Bind<Quorvex::Wire::IServer, EmbeddedServer>();
}

void MakeEmbeddedServer(Injector& process, const std::string& serverUrl) {
    if (serverUrl.empty()) process.Get<Quorvex::Wire::IServer>();
}

void BindBackendClient(Context& context, const std::string& serverUrl) {
    context.Bind<BackendClient>();
    auto& [transport, veltria] = context.Get<BackendClient>();
    transport = std::make_unique<VeltriaSDK::HeldTransport>(MakeTransport(context, serverUrl), context.ViewsMade());
    veltria = std::make_unique<VeltriaSDK::Veltria>(*transport);
    context.BindInstance<VeltriaSDK::ITransport>(*transport);
    context.BindInstance<VeltriaSDK::Veltria>(*veltria);
}

} // namespace Quorvex
