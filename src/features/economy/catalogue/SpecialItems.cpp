/*
 * Records how special items were obtained and draws progress towards those earned by videos.
 * Purchases and video unlocks share one recording step, which reports the item gained and updates
 * the day's count; a purchase also reports the gems spent.
 */
#include "features/economy/catalogue/SpecialItems.h"

#include "contracts/ads/CollectionsUtil.h"

namespace Quorvex {
namespace {

constexpr float GROW_SECONDS = 1;

// With nothing required the bar stays empty instead of dividing by zero; 3 of 4 gives 0.75.
float Fraction(int points, int required) {
    return required > 0 ? static_cast<float>(points) / static_cast<float>(required) : 0;
}

std::string SnakeCase(std::string name) {
    for (char& letter : name)
        letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace

void SpecialItemLedger::RecordPurchase(const StoreItem& item) const {
    Record(item, "gems", PrefKeys::RESOURCE_GEMS);
    analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item.currency3Cost, itemType,
                                    SnakeCase(item.displayName));
}

void SpecialItemLedger::RecordVideoUnlock(const StoreItem& item) const {
    Record(item, "rewarded_video", PrefKeys::RESOURCE_VIDEOS);
}

void SpecialItemLedger::Record(const StoreItem& item, const std::string& source, const std::string& dailyGroup) const {
    const std::string currency = ToString(CollectionsUtil::GetContextFromString(item.key));
    analyticsService->ResourceEvent(ResourceFlowType::Source, currency, 1, itemType, source);

    auto& counts = preferencesModel->dailyResourceManager[dailyGroup];
    // Only items already listed in the group are counted; others are not added.
    if (counts.contains(item.key)) ++counts[item.key];
}

void VideoPointsBar::SetPoints(int points, int required) {
    KillTweens();
    Set("text", fmt::format("{}/{}", points, required));
    SetFill(Fraction(points, required));
}

Tween VideoPointsBar::AnimateTo(int points, int required) {
    KillTweens(true);
    Set("text", fmt::format("{}/{}", points, required));
    const float fraction = Fraction(points, required);
    // Bursts at the bar's new end, measured from its centre: at 0.75 of a width of 200, that is 50
    // to the right.
    sparkles.Burst(ToWorld({(fraction - 0.5f) * Size().x, 0}), "Sparkle", 8, 110);
    return Tween().Fill(fraction, GROW_SECONDS);
}

} // namespace Quorvex
