/*
 * Wires up the online game in one call: BindMultiplayer hands one context to the bind function of
 * each part in turn, whether that part asks for an Injector or for the whole Context.
 */
#include "features/multiplayer/MultiplayerBindings.h"

#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/screen/GameScreenBindings.h"
#include "platform/scene/Context.h"

namespace Quorvex {

namespace Multiplayer {
// Written out by hand, so a definition whose parameters drift from its line here still compiles
// and fails only when the program is linked.
void BindChessboard(Injector& injector);
void BindClocks(Injector& injector);
void BindBot(Injector& injector);
void BindMoveCommands(Injector& injector);
void BindEndCommands(Injector& injector);
void BindEngineCommands(Injector& injector);
void BindNotificationCount(Injector& injector);
void BindAnalysis(Context& context);
void BindResults(Context& context);
} // namespace Multiplayer

void BindMultiplayer(Context& context) {
    Multiplayer::BindChessboard(context);
    Multiplayer::BindClocks(context);
    Multiplayer::BindBot(context);
    Multiplayer::BindMoveCommands(context);
    Multiplayer::BindEndCommands(context);
    Multiplayer::BindEngineCommands(context);
    Multiplayer::BindNotificationCount(context);
    Multiplayer::BindGameScreen(context);
    Multiplayer::BindAnalysis(context);
    Multiplayer::BindResults(context);
}

} // namespace Quorvex
