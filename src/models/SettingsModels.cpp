/*
 * Answers questions about settings held in memory: video costs, star levels, coin rewards,
 * permitted ad placements and store items. The models inherit their setting fields from the
 * contracts and read them in const lookups, while ModelsResetSignal reaches each Reset through
 * ResettableModel. The store model also has Add and Clear, which keep its two views of the same
 * items, by kind and by key, in step.
 */
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IRewardsSettingsModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "models/ResettableModel.h"

#include <algorithm>
#include <cmath>

namespace Quorvex {
namespace {

class SettingsModel : public ISettingsModel, public ResettableModel {
public:
    int GetInventorySpecialItemsRewardedVideoCost(const std::string& itemKey) const override {
        const auto cost = inventorySpecialItemsRewardedVideoCost.find(itemKey);
        return cost == inventorySpecialItemsRewardedVideoCost.end() ? 0 : cost->second;
    }

    // Looks the count up as a text key. A count without an entry gets the level of the last entry:
    // if the keys run from 0 to 3, a count of 7 does. The check for an empty progression must come
    // first, because std::prev needs an element to step back to.
    int GetDailySocialStarsLevel(int starsReceivedToday) const override {
        if (socialStarsDailyProgression.IsEmpty()) return 0;
        const int lastLevel = std::prev(socialStarsDailyProgression.end())->second;
        return socialStarsDailyProgression.GetOr(std::to_string(starsReceivedToday), lastLevel);
    }

private:
    // Assigns the settings base alone, so the listener set up in the ResettableModel base is
    // untouched.
    void Reset() override { ResettableSettings::operator=({}); }
};

class RewardsSettingsModel : public IRewardsSettingsModel, public ResettableModel {
public:
    // Rounds up, so a positive product pays at least one coin. With a coefficient of 0.1, two
    // power-ups worth 12 coins each give 2.4, which pays 3. Without power-ups failSafeCoinReward
    // takes the place of their value.
    int getRewardCoins(AdType adType, int powerUpCount, bool playerWon) const override {
        const float coefficient = Coefficient(adType, playerWon);
        const float coins =
            powerUpCount < 1 ? coefficient * static_cast<float>(failSafeCoinReward)
                             : coefficient * static_cast<float>(powerUpCount) * static_cast<float>(powerUpCoinsValue);
        return static_cast<int>(std::ceil(coins));
    }

private:
    static constexpr float OTHER_ADS_COEFFICIENT = 0.1f;

    float Coefficient(AdType adType, bool playerWon) const {
        if (adType == AdType::RewardedVideo) return playerWon ? coefficientWinVideo : coefficientLoseVideo;
        if (adType == AdType::Interstitial) return playerWon ? coefficientWinIntersitial : coefficientLoseIntersitial;
        return OTHER_ADS_COEFFICIENT;
    }

    void Reset() override { RewardsSettings::operator=({}); }
};

class AdsSettingsModel : public IAdsSettingsModel, public ResettableModel {
public:
    bool CanShowAdWithAdPlacement(std::string_view placementName) const override {
        return std::ranges::find(adPlacements, placementName) != adPlacements.end();
    }

private:
    void Reset() override { ResettableAdsSettings::operator=({}); }
};

class StoreSettingsModel : public IStoreSettingsModel, public ResettableModel {
public:
    void Add(const std::string& kind, const StoreItemMap& kindItems) override {
        // Tested before anything is inserted, so a duplicate kind leaves both containers as they
        // were.
        if (lists.contains(kind)) throw std::invalid_argument("Duplicate store kind " + kind);
        for (const auto& [key, item] : kindItems)
            items.Add(key, item);
        lists.emplace(kind, kindItems.Values());
    }

    // Both containers are emptied together; a kind left in lists would make the next Add of it
    // throw.
    void Clear() override {
        lists.clear();
        items.Clear();
    }

    StoreItemPtr GetItemBySkinIndex(int skinIndex) const override {
        for (const auto& [key, item] : items) {
            if (item->skinIndex == skinIndex) return item;
        }
        return nullptr;
    }

    // Needs the COIN_PACK kind to have been added, since at throws without it. Null means that no
    // pack pays out exactly this amount.
    StoreItemPtr GetItemByCoinsValue(std::int64_t coins) const override {
        for (const auto& pack : lists.at(StoreItemKind::COIN_PACK)) {
            if (pack->currency4Payout == coins) return pack;
        }
        return nullptr;
    }

private:
    void Reset() override { Clear(); }
};

} // namespace

void BindSettingsModels(Injector& injector) {
    injector.Bind<ISettingsModel, SettingsModel>();
    injector.Bind<IRewardsSettingsModel, RewardsSettingsModel>();
    injector.Bind<IAdsSettingsModel, AdsSettingsModel>();
    injector.Bind<IStoreSettingsModel, StoreSettingsModel>();
}

} // namespace Quorvex
