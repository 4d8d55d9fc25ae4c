#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// The ad settings that a models reset puts back to these defaults.
struct ResettableAdsSettings {
    // Daily caps; 0 means no cap
    int globalCap = 0;
    int rewardedVideoCap = 0;
    int interstitialCap = 0;

    int waitForAdAvailibility = 0; ///< Seconds that an ad which is not ready is waited for.
    bool isBannerEnabled = true;
};

/// The numbers and switches of the title data that govern ads.
class IAdsSettingsModel : public ResettableAdsSettings {
public:
    virtual ~IAdsSettingsModel() = default;

    // These survive a models reset.
    int freeNoAdsPeriod = 0; ///< Days.
    int sessionsBeforePregameAd = 0;
    int maxPregameAdsPerDay = 0;
    int maxPostgameAdsPerDay = 0;
    int secondsBetweenIngameAds = 0;
    int secondsLeftDisableTournamentPregame = 0;
    double intervalsBetweenPregameAds = 0; ///< Minutes.
    bool showPregameInOneMinute = false;
    bool showPregameTournament = false;
    bool showInGameCPU = false;
    std::map<std::string, int> interstitialABTest; ///< Keyed by the decimal text of the player's variant.
    int overrideTessivaInterstitialABTest = 0;     ///< The player's variant.
    int minGemsRequiredforRV = 0;                  ///< Rewarded offers appear only below this many gems.
    std::vector<std::string> adPlacements;

    /// Whether the title data enables the placement of exactly this name.
    virtual bool CanShowAdWithAdPlacement(std::string_view placementName) const = 0;
};

} // namespace Quorvex
