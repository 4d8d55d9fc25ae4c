/*
 * Builds a fresh context with the ads and analytics bindings at each Start, collects the
 * attribution events formed in it, and lets a test read the game analytics in portions.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IPreferencesModel.h"
#include "features/ads-analytics/AdsAnalyticsBindings.h"
#include "features/ads-analytics/analytics/AttributionService.h"
#include "platform/analytics/LocalAnalytics.h"
#include "support/ServicesFixture.h"

namespace Quorvex {

class AdsAnalyticsFixture : public ServicesFixture {
protected:
    void Start() {
        NewContext();
        BindAdsAnalyticsProcess(*context);
        BindAdsAnalytics(*context);
        // Listening begins before Init, so an attribution event formed during Init is kept too.
        listener.Listen(Get<AttributionService>().eventFormed,
                        [this](const std::string& name, const auto&) { attributed.push_back(name); });
        Analytics().Init();
    }

    void GiveConsent() {
        LaunchPrefs::SetTermsAndConditionsAccepted(true);
        Get<ILaunchManager>().OnGDPRAccepted.Dispatch();
    }

    /// What the game analytics has received since the last call.
    std::vector<std::string> TakeEvents() {
        const auto events = Get<LocalGameAnalytics>().file.Events();
        // The exchange yields the old count while it stores the new one: with 3 events taken and 5
        // now on file, the last two are returned.
        return {events.begin() + std::exchange(taken, std::ssize(events)), events.end()};
    }

    IAnalyticsService& Analytics() { return Get<IAnalyticsService>(); }
    IPreferencesModel& Preferences() { return Get<IPreferencesModel>(); }

    std::vector<std::string> attributed;

private:
    std::ptrdiff_t taken = 0;
};

} // namespace Quorvex
