/*
 * Translates catalogue packs into purchases, analytics events and display text. A pack's price and
 * payout come from its numeric fields, while its shown amount and its kind are read from the
 * display name.
 */
#include "features/economy/catalogue/CoinPacks.h"

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/StoreItem.h"

#include "utils/FormatUtil.h"

#include <charconv>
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

LocalizedText AmountOf(const StoreItem& pack) {
    // The catalogue writes the amount in English ("1,000 Coins"); the player reads it in the chosen language.
    std::string word = pack.displayName.substr(0, pack.displayName.find(' '));
    // The word itself is kept for the fallback: "1,000" becomes "1000" for parsing, but "5k" stops
    // at the letter and is shown unchanged. A name without a space is taken whole.
    std::string digits = word;
    std::erase(digits, ',');
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return LocalizedText::Made([word] { return word; });
    return FormatUtil::WithThousandsSeparators(amount);
}

bool IsGemPack(const StoreItem& pack) {
    std::string amount;
    std::string currency;
    std::istringstream(pack.displayName) >> amount >> currency;
    // The match is exact: "500 Gems" passes, while "500 gems" or a name of one word does not.
    return currency == "Gems";
}

} // namespace Quorvex
