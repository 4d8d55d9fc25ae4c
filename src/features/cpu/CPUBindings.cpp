/*
 * Gathers the bindings of the game against the computer, its logic, dialogs and screen, into the
 * single call BindCPU.
 */
#include "features/cpu/CPUBindings.h"

#include "features/cpu/GameLogicBindings.h"
#include "features/cpu/screen/GameScreenBindings.h"
#include "platform/scene/Context.h"

namespace Quorvex {

namespace CPU {
// Declared here rather than in a header, so a changed signature must be repeated here or the link
// fails.
void BindPuzzleResultDlg(Context& context);
void BindResultsDlg(Context& context);
void BindVideoOfferDlgs(Context& context);
} // namespace CPU

void BindCPU(Context& context) {
    CPU::BindGameLogic(context);
    CPU::BindResultsDlg(context);
    CPU::BindVideoOfferDlgs(context);
    CPU::BindPuzzleResultDlg(context);
    CPU::BindGameScreen(context);
}

} // namespace Quorvex
