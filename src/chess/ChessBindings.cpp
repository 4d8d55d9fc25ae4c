/*
 * Registers with the injector which class serves each of the two chess interfaces.
 */
#include "chess/ChessBindings.h"

#include "chess/ChessAiService.h"
#include "chess/ChessService.h"

namespace Quorvex {

void BindChess(Injector& injector) {
    injector.Bind<IChessService, ChessService>();
    injector.Bind<IChessAiService, ChessAiService>();
}

} // namespace Quorvex
