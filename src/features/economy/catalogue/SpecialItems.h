#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/StoreItem.h"
#include "core/Injector.h"
#include "widgets/Particles.h"

namespace Quorvex {

/// The item that counts the videos watched towards a special item.
inline std::string PointsKeyOf(const std::string& itemKey) {
    return itemKey + "Points";
}

/// Notes how special items were obtained on one screen, for analytics and in the day's counts.
class SpecialItemLedger {
public:
    explicit SpecialItemLedger(std::string itemType) : itemType(std::move(itemType)) {}

    void RecordPurchase(const StoreItem& item) const;
    void RecordVideoUnlock(const StoreItem& item) const;

private:
    void Record(const StoreItem& item, const std::string& source, const std::string& dailyGroup) const;

    const std::string itemType;
    Inject<IAnalyticsService> analyticsService;
    Inject<IPreferencesModel> preferencesModel;
};

/// The videos watched towards an item, out of those that it takes.
class VideoPointsBar : public View {
public:
    using View::View;

    void SetPoints(int points, int required);
    /// Grows from its present length, with sparkles.
    Quorvex::Tween AnimateTo(int points, int required);

private:
    Particles sparkles{this, "barSparkles"};
};

} // namespace Quorvex
