#pragma once

#include "contracts/app/SystemScreenSignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "core/Injector.h"
#include "core/Routine.h"

namespace Quorvex {

/// Gives an ad a few seconds to load, behind the processing indicator.
class WaitForAd : public Owner {
public:
    /// Answered when the ad is available or the time is up; never when a later wait takes its place.
    Promise<> Start(std::function<bool()> isAvailable) {
        routine.Stop();
        routine = Poll(std::move(isAvailable));
        return routine.finished;
    }

private:
    Routine Poll(std::function<bool()> isAvailable) {
        SetWaiting(true);
        for (int second = 0; second < adsSettingsModel->waitForAdAvailibility; ++second) {
            co_await Seconds(1);
            if (isAvailable()) break;
        }
        SetWaiting(false);
    }

    /// Also locks the back key, which would close the dialog whose game or reward is still to come.
    void SetWaiting(bool isWaiting) {
        appInfoModel->isVideoLoading = isWaiting;
        showGenericProcessingSignal->Dispatch(isWaiting);
    }

    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
    Routine routine;
};

} // namespace Quorvex
