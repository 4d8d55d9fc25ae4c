#pragma once

#include "contracts/ads/AdPlacements.h"

namespace Quorvex {

/// Reward amounts, with the defaults that a models reset restores.
struct RewardsSettings {
    int failSafeCoinReward = 10;
    int facebookConnectReward = 10;
    int powerUpCoinsValue = 1;
    int ratingBoostReward = 0;
    int personalisedAdsGemReward = 0;
    int freeFullGameAnalysis = 0;
    float coefficientWinVideo = 0.5f;
    float coefficientWinIntersitial = 0.3f;
    float coefficientLoseVideo = 0.4f;
    float coefficientLoseIntersitial = 0.2f;
};

/// The reward amounts of the title data.
class IRewardsSettingsModel : public RewardsSettings {
public:
    virtual ~IRewardsSettingsModel() = default;

    /// The coins that an ad after a game is worth.
    virtual int getRewardCoins(AdType adType, int powerUpCount, bool playerWon) const = 0;
};

} // namespace Quorvex
