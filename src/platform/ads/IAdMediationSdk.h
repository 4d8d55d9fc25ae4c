#pragma once

#include "core/Promise.h"

#include <string>

namespace Quorvex {

/// Holds one interstitial or rewarded ad at a time. Showing it uses it up.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Followed by `failedToOpen`, or by `opened` and later `closed`.
    virtual void Show(const std::string& placement) = 0;

    Signal<> loaded;
    Signal<> loadFailed;
    Signal<> failedToOpen;
    Signal<> opened;
    /// May come just after `closed`.
    Signal<> rewardEarned;
    Signal<> closed;
};

/// The strip at the top centre of the screen. It appears by itself when it has loaded.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    virtual void Load() = 0;
    virtual void Show(const std::string& placement) = 0;
    /// Keeps the strip that the game leaves it, so that a screen under it does not move when it comes back.
    virtual void Hide() = 0;
    /// The game may use the strip again.
    virtual void GiveBackStrip() = 0;

    Signal<> loaded;
};

/// What the ad networks are told about the player's consent.
struct AdPrivacy {
    bool ageRestricted = true;
    bool hasConsent = false;
    bool doNotSell = true;
};

/// The outside service that supplies ads.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    /// Answers whether it started.
    virtual Promise<bool> Initialise() = 0;
    virtual std::string NetworkName() const = 0;
    virtual IBannerAd& Banner() = 0;
    virtual IFullScreenAd& Interstitial() = 0;
    virtual IFullScreenAd& Rewarded() = 0;

    AdPrivacy privacy;
};

} // namespace Quorvex
