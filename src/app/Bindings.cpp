/*
 * Gathers the bind functions of the platform and the features into two lists, so that a caller
 * only has to choose which context to fill. Nothing is kept here: both functions pass the context
 * they are given down their list, in order. The constructor of `Game` runs the process list
 * itself, and hands the other to `AppFrameworkRoot` inside a callback, which binds the backend
 * client first.
 */
#include "app/Bindings.h"

#include "chess/ChessBindings.h"
#include "contracts/SharedState.h"
#include "features/ads-analytics/AdsAnalyticsBindings.h"
#include "features/backend/BackendBindings.h"
#include "features/competition/CompetitionBindings.h"
#include "features/cpu/CPUBindings.h"
#include "features/economy/EconomyBindings.h"
#include "features/framework/FrameworkBindings.h"
#include "features/lessons/LessonsBindings.h"
#include "features/lobby/LobbyBindings.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/settings/SettingsBindings.h"
#include "features/social/SocialBindings.h"
#include "models/ModelsBindings.h"
#include "platform/PlatformBindings.h"
#include "platform/scene/Context.h"
#include "utils/UtilsBindings.h"
#include "widgets/board/SkinRefs.h"

namespace Quorvex {

void BindProcess(Context& process) {
    BindPlatformServices(process);
    BindAdsAnalyticsProcess(process);
    BindSettingsProcess(process);
    BindLaunch(process);
}

// Within a layer of the scene, a later feature's views lie in front.
void BindGame(Context& context) {
    // Moving a line in this list can change which views cover which, so a new feature's place here
    // matters.
    BindUtils(context);
    BindSharedState(context);
    BindBackend(context);
    BindModels(context);
    BindSkins(context);
    BindChess(context);
    BindLobby(context);
    BindCPU(context);
    BindMultiplayer(context);
    BindSocial(context);
    BindCompetition(context);
    BindEconomy(context);
    BindLessons(context);
    BindSettings(context);
    BindAdsAnalytics(context);
    BindFramework(context);
}

} // namespace Quorvex
