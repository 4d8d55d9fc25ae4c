#include "features/economy/catalogue/CoinPacks.h"

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/StoreItem.h"

#include <sstream>

namespace Quorvex {

VirtualGoodsTransactionVO CoinPackPurchase(const StoreItem& pack) {
    return {.buyItemShortCode = "coins",
            .buyQuantity = static_cast<int>(pack.currency4Payout),
            .consumeItemShortCode = "gems",
            .consumeQuantity = pack.currency3Cost,
            .storeItemShortCode = pack.key};
}

void ReportCoinPurchase(IAnalyticsService& analytics, const VirtualGoodsTransactionVO& purchase,
                        const std::string& itemType, const std::string& itemId) {
    analytics.ResourceEvent(ResourceFlowType::Source, "coins", purchase.buyQuantity, itemType, itemId);
    analytics.ResourceEvent(ResourceFlowType::Sink, "gems", purchase.consumeQuantity, itemType, itemId);
}

std::string AmountOf(const StoreItem& pack) {
    return pack.displayName.substr(0, pack.displayName.find(' '));
}

bool IsGemPack(const StoreItem& pack) {
    std::string amount;
    std::string currency;
    std::istringstream(pack.displayName) >> amount >> currency;
    return currency == "Gems";
}

} // namespace Quorvex
