/*
 * Requests the start-up data and tells the rest of the game how that went. Execute collects the
 * device, app and player details into one JSON object, awaits the backend and then sends signals
 * according to the result. The models themselves are filled behind the service call, not here. The
 * client must already hold a player when the command runs, since the request reads it.
 */
#include "backend-client/Veltria.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IChatModel.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "features/backend/operations/PendingReports.h"
#include "platform/device/EngineInfo.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Quorvex {
namespace {

/// Describes the device to the backend and asks for everything that the lobby needs.
class GetInitDataCommand : public Command {
public:
    Routine Execute(bool isResume) {
        const BackendResult result = co_await backendService->GetInitData(BuildAppData(isResume));
        if (result == BackendResult::SUCCESS) {
            // The views are told to refresh first, and the signal that the data is complete comes
            // last.
            updateTournamentsViewSignal->Dispatch();
            toggleLeaderboardViewNavButtons->Dispatch(true);
            updateTournamentLeaderboardViewSignal->Dispatch();
            getInitDataOnCompleteSignal->Dispatch();
        } else if (result != BackendResult::CANCELED) {
            // CANCELED is left out on purpose: Request answers it for a banned account, and then
            // neither failure signal is sent.
            getInitDataFailedSignal->Dispatch(result);
            backendErrorSignal->Dispatch(result);
        }
    }

private:
    Json BuildAppData(bool isResume) const {
        // The offset is divided by 60.0 to keep the fraction and then rounded up to whole hours:
        // 330 minutes give 5.5 and are sent as 6, while -210 give -3.5 and are sent as -3. The ids
        // that may be missing are sent as empty strings, so their keys are present in each
        // request.
        return {
            {"lastSavedChatId", chatModel->lastSavedChatIdOnLaunch},
            {"clientVersion", appInfoModel->clientVersion},
            {"isResume", isResume},
            {"inProgress", cpuGameModel->inProgress},
            {"timeZone", static_cast<int>(std::ceil(EngineInfo::BaseUtcOffsetMinutes() / 60.0))},
            {"operatingSystem", EngineInfo::OperatingSystem()},
            {"operatingSystemCode", static_cast<int>(appInfoModel->operatingSystemCode)},
            {"isNewlyCreated", veltria->TitleContext.player.value().NewlyCreated()},
            {"deviceId", EngineInfo::DeviceId()},
            {"fbId", facebookService->GetFacebookId().value_or("")},
            {"appleId", signInWithAppleService->GetUserId()},
            // The server forfeits the last bot game at a start unless its end is still on its way from here.
            {"pendingChallengeId", pendingReports->PendingMatchId().value_or("")},
        };
    }

    Inject<IVLBackendService> backendService;
    Inject<PendingReports> pendingReports;
    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IChatModel> chatModel;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
    Inject<ToggleLeaderboardViewNavButtons> toggleLeaderboardViewNavButtons;
    Inject<UpdateTournamentLeaderboardViewSignal> updateTournamentLeaderboardViewSignal;
    Inject<GetInitDataOnCompleteSignal> getInitDataOnCompleteSignal;
    Inject<GetInitDataFailedSignal> getInitDataFailedSignal;
    Inject<BackendErrorSignal> backendErrorSignal;
};

} // namespace

void BindGetInitData(Injector& injector) {
    // The flag that the signal carries arrives as isResume and is passed on to the server.
    injector.BindCommand<GetInitDataSignal, GetInitDataCommand>();
}

} // namespace Quorvex
