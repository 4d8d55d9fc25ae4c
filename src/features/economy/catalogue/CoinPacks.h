#pragma once

#include "contracts/economy/StoreSignals.h"

namespace Quorvex {

class IAnalyticsService;

/// The transaction that buys a coin pack for its price in gems.
VirtualGoodsTransactionVO CoinPackPurchase(const StoreItem& pack);

/// Reports the coins gained and the gems spent.
void ReportCoinPurchase(IAnalyticsService& analytics, const VirtualGoodsTransactionVO& purchase,
                        const std::string& itemType, const std::string& itemId);

/// A pack's display name is an amount, a space and a currency word, as "5,000 Coins". The amount is shown with the
/// chosen language's separators.
LocalizedText AmountOf(const StoreItem& pack);
bool IsGemPack(const StoreItem& pack);

} // namespace Quorvex
