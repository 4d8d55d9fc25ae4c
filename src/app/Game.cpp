#include "app/Game.h"

#include "contracts/SharedState.h"
#include "platform/PlatformBindings.h"
#include "platform/storage/Files.h"
#include "utils/UtilsBindings.h"

namespace Quorvex {

Game::Game(GameOptions options) {
    Files::profileFolder = options.profile;
    context = std::make_unique<Context>();
    BindPlatformServices(*context);
    BindUtils(*context);
    BindSharedState(*context);
    context->CreateViews();
}

} // namespace Quorvex
