/*
 * Registers the models, services and records of the computer game with the injector, then has each
 * group of states and commands add its own bindings. It takes a plain Injector, so nothing here
 * can depend on a screen layer.
 */
#include "features/cpu/GameLogicBindings.h"

#include "features/cpu/model/CPUStatsModel.h"
#include "features/cpu/model/OnboardingModel.h"
#include "features/cpu/puzzle/PuzzleService.h"
#include "features/cpu/states/ServerGame.h"

namespace Quorvex::CPU {

// These functions are defined elsewhere without a header; the declarations must match them, and a
// mismatch shows only when linking.
void BindAiTurnCommand(Injector& injector);
void BindAidCommands(Injector& injector);
void BindBoardStates(Injector& injector);
void BindGetHintCommand(Injector& injector);
void BindInputCommands(Injector& injector);
void BindSavedGameCommands(Injector& injector);
void BindStartCommands(Injector& injector);

void BindGameLogic(Injector& injector) {
    injector.Bind<IChessboardModel>();
    injector.Bind<ProgressRecord>();
    injector.Bind<ICPUStatsModel, CPUStatsModel>();
    injector.Bind<IOnboardingModel, OnboardingModel>();
    injector.Bind<IPuzzleService, PuzzleService>();
    injector.Bind<ServerGame>();

    BindBoardStates(injector);
    BindStartCommands(injector);
    BindInputCommands(injector);
    BindAiTurnCommand(injector);
    BindAidCommands(injector);
    BindGetHintCommand(injector);
    BindSavedGameCommands(injector);
}

} // namespace Quorvex::CPU
