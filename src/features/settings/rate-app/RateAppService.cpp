/*
 * Decides when the player may be asked to rate the app, and runs the store's review flow. Init
 * fetches the review info ahead of time so that the prompt can open without delay. Prompt uses
 * that info up, falls back to the store page if the flow cannot run, and signals when it is over.
 * The preferences remember the answer and whether the dialog was shown.
 */
#include "contracts/cpu/ICPUStatsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/IRateAppService.h"
#include "contracts/settings/SettingsSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/device/IDeviceShell.h"
#include "platform/device/IReviewClient.h"

namespace Quorvex {
namespace {

class RateAppService : public IRateAppService, public Owner {
public:
    void Init() override { prefetch = FetchReviewInfo(); }

    void RateApp(bool goRate) override {
        preferencesModel->hasRated = goRate;
        if (goRate) Prompt();
    }

    bool CanShowRateDialogue() override {
        const int successes = playerModel->totalGamesWon + cpuStatsModel->GetStarsCount();
        // The first showing needs just one success and skips the checks below, even the one for an
        // earlier rating.
        if (successes > 0 && !preferencesModel->isRateAppDialogueFirstTimeShown) return true;
        if (preferencesModel->hasRated || preferencesModel->isRateAppDialogueShown) return false;

        const int spacing = appInfoModel->nthWinsRateApp;
        // With a spacing of 5, 10 successes pass and 12 do not. Zero or less turns the repeat off
        // and also guards the division.
        if (spacing <= 0 || successes % spacing != 0) return false;
        // Stars raise the count as well, so the last completed match must itself be a win.
        const auto& lastMatch = matchInfoModel->lastCompletedMatch;
        return lastMatch && lastMatch->winnerId == playerModel->id;
    }

    bool IsPrompting() const override { return isPrompting; }

private:
    Routine FetchReviewInfo() { reviewInfo = co_await reviewClient->RequestReviewInfo(); }

    Routine Prompt() {
        isPrompting = true;
        if (!reviewInfo) {
            // A prefetch may still be waiting; it is stopped so that it cannot write its result
            // while the new request runs.
            prefetch.Stop();
            co_await FetchReviewInfo();
        }
        // Taken out, not copied: each info serves one flow, and a later prompt requests a new one.
        const auto info = std::exchange(reviewInfo, std::nullopt);
        if (!info || !co_await reviewClient->LaunchReviewFlow(*info)) deviceShell->OpenUrl(appInfoModel->androidURL);
        // Only now may the next dialog come: one that opened under the store's sheet could not be reached.
        isPrompting = false;
        // Sent after the flag is down, so a listener that asks IsPrompting gets false.
        rateAppDlgClosedSignal->Dispatch();
    }

    Inject<IReviewClient> reviewClient;
    Inject<IDeviceShell> deviceShell;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IPlayerModel> playerModel;
    Inject<ICPUStatsModel> cpuStatsModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<RateAppDlgClosedSignal> rateAppDlgClosedSignal;
    std::optional<std::string> reviewInfo;
    Routine prefetch;
    bool isPrompting = false;
};

} // namespace

void BindRateAppService(Injector& injector) {
    injector.Bind<IRateAppService, RateAppService>();
}

} // namespace Quorvex
