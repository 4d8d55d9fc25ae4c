/*
 * Puts the lobby together by calling one bind function for each of its features on the scene's
 * context. The calls run from top to bottom, and for the views that order counts: the tab guard
 * comes before the other views, and the cards follow the carousel.
 */
#include "features/lobby/LobbyBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

// These functions are declared here by hand instead of through headers, so a changed signature
// shows up only when the program is linked.
void BindTabGuard(Context& context);
void BindLoadLobby(Context& context);
void BindPromotions(Context& context);
void BindNewLobby(Context& context);
void BindHotChest(Context& context);
void BindBanners(Context& context);
void BindTopNav(Context& context);
void BindBottomNav(Context& context);
void BindLobbyProfileBar(Context& context);
void BindLobbyTicker(Context& context);
void BindSpeedChessCard(Context& context);
void BindCareerCard(Context& context);
void BindCPUCard(Context& context);
void BindLessonCard(Context& context);
void BindVIPClubCard(Context& context);
void BindCrossPromoCard(Context& context);
void BindCPUPowerMode(Context& context);
void BindSelectTimeMode(Context& context);
// The features that take an Injector are handed the same context below, which serves as one.
void BindFindMatch(Injector& injector);
void BindOpponentCommands(Injector& injector);
void BindStartGame(Injector& injector);
void BindLongMatch(Injector& injector);
void BindResumeMatch(Injector& injector);
void BindQuickStart(Context& context);
void BindClassicLobby(Context& context);

void BindLobby(Context& context) {
    // The first view of the dialogs' layer, so that it lies behind all of them.
    BindTabGuard(context);
    BindLoadLobby(context);
    BindPromotions(context);

    BindNewLobby(context);
    BindLobbyProfileBar(context);
    BindBanners(context);
    BindLobbyTicker(context);
    BindHotChest(context);
    BindTopNav(context);
    BindBottomNav(context);

    // In the order of the carousel's panels.
    BindSpeedChessCard(context);
    // The order here settles only the panels' places. When the cards are loaded, the career card
    // goes first and its command then loads the speed-chess card.
    BindCareerCard(context);
    BindCPUCard(context);
    BindLessonCard(context);
    BindVIPClubCard(context);
    BindCrossPromoCard(context);

    BindCPUPowerMode(context);
    BindSelectTimeMode(context);

    BindFindMatch(context);
    BindOpponentCommands(context);
    BindStartGame(context);
    BindLongMatch(context);
    BindResumeMatch(context);
    BindQuickStart(context);
    BindClassicLobby(context);
}

} // namespace Quorvex
