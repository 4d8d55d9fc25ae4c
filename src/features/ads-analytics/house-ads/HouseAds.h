#pragma once

#include "core/Routine.h"
#include "platform/ads/IAdMediationSdk.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Quorvex {

/// A layout over the whole game that belongs to no context: it is made when opened and goes with its holder.
class HouseAdSurface : public Owner {
public:
    ~HouseAdSurface() override { Close(); }

    bool IsOnScreen() const { return static_cast<bool>(node); }

protected:
    void Open(const std::string& layout, Layer layer);
    void Close();

    Node node;

private:
    int timesOpened = 0;
};

class HouseBanner : public IBannerAd, public HouseAdSurface {
public:
    ~HouseBanner() override { GiveBackStrip(); }

    void Load() override;
    void Show(const std::string& placement) override;
    void Hide() override;
    void GiveBackStrip() override;

private:
    /// Loaded, and not yet put away by whoever heard so.
    bool appearing = false;
};

/// An ad that runs for a few seconds and can then be closed. A rewarded one can be skipped before that.
class HouseFullScreenAd : public IFullScreenAd, public HouseAdSurface {
public:
    HouseFullScreenAd(double seconds, bool isRewarded) : seconds(seconds), isRewarded(isRewarded) {}

    void Load() override;
    bool IsLoaded() const override { return isLoaded && hasFill; }
    void Show(const std::string& placement) override;

    /// What the player does; anything but `Taps` ends the ad without a screen, on the frame after it opened, or once
    /// its time is up when a rewarded one `Finishes`.
    enum class Viewer { Taps, Finishes, Skips };

    // For tests
    bool hasFill = true;
    bool failsToOpen = false;
    Viewer viewer = Viewer::Taps;
    std::vector<std::string> shownPlacements;

private:
    Routine Play(std::string placement);
    Routine RunOnScreen();
    void End();

    const double seconds;
    const bool isRewarded;
    bool isLoaded = false;
};

/// Ad mediation that needs no network: it advertises the game's own features.
class HouseAds : public IAdMediationSdk, public Owner {
public:
    Promise<bool> Initialise() override;
    std::string NetworkName() const override { return "house"; }
    IBannerAd& Banner() override { return banner; }
    IFullScreenAd& Interstitial() override { return interstitial; }
    IFullScreenAd& Rewarded() override { return rewarded; }

    bool failsToInitialise = false;
    HouseBanner banner;
    HouseFullScreenAd interstitial{2, false};
    HouseFullScreenAd rewarded{3, true};
};

} // namespace Quorvex
