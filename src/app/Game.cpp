/*
 * Brings the game up in a fixed order: process bindings and server, then the views, then
 * `AppFrameworkRoot`, whose two callbacks fill a game context and make the embedded server.
 */
#include "app/Game.h"

#include "app/Bindings.h"
#include "app/ServerChoice.h"
#include "features/framework/AppFrameworkRoot.h"
#include "platform/storage/Files.h"
#include "wire/IServer.h"

namespace Quorvex {

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)) {
    // Comes before any binding, because the embedded server derives its data folder from the
    // profile when it is made.
    Files::profileFolder = options.profile;
    BindProcess(process);
    BindEmbeddedServer(process);
    if (options.server) process.BindInstance<Quorvex::Wire::IServer>(*options.server);
    process.CreateViews();
    root = process.Create<AppFrameworkRoot>(
        [this](Context& context, const std::string& environmentUrl) {
            // An address from the options wins over the environment's, and an empty one selects
            // the bound `IServer`.
            BindBackendClient(context, options.serverUrl.value_or(environmentUrl));
            BindGame(context);
        },
        [this](const std::string& environmentUrl) {
            MakeEmbeddedServer(process, options.serverUrl.value_or(environmentUrl));
        });
    root->Launch();
}

// Defined here because destroying `root` needs the complete `AppFrameworkRoot`, which the header
// only declares.
Game::~Game() = default;

bool Game::IsLoaded() const {
    return root->IsLoaded();
}

Context& Game::CurrentContext() {
    return IsLoaded() ? *root->context : process;
}

} // namespace Quorvex
