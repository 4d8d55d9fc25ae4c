#include "app/Game.h"

#include "app/Bindings.h"
#include "features/framework/AppFrameworkRoot.h"
#include "platform/storage/Files.h"

namespace Quorvex {

Game::Game(GameOptions options) {
    Files::profileFolder = options.profile;
    BindProcess(process);
    process.CreateViews();
    root = process.Create<AppFrameworkRoot>([](Context& context, const std::string&) { BindGame(context); });
    root->Launch();
}

Game::~Game() = default;

bool Game::IsLoaded() const {
    return root->context != nullptr;
}

Context& Game::CurrentContext() {
    return IsLoaded() ? *root->context : process;
}

} // namespace Quorvex
