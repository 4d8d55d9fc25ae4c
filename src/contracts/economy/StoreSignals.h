#pragma once

#include "contracts/backend/BackendResult.h"
#include "contracts/models/StoreItem.h"
#include "core/Enum.h"
#include "core/Signal.h"

#include <optional>
#include <string>

namespace Quorvex {

QUORVEX_ENUM(PurchaseResult, NONE, ALREADY_OWNED, NOT_ENOUGH_BUCKS, PERMISSION_TO_PURCHASE, PURCHASE_SUCCESS,
             PURCHASE_FAILURE, NOT_ENOUGH_GEMS);

/// What to buy, and what to give up for it.
struct VirtualGoodsTransactionVO {
    std::optional<std::string> buyItemShortCode;
    int buyQuantity = 0;
    std::optional<std::string> consumeItemShortCode;
    int consumeQuantity = 0;
    std::optional<std::string> challengeId;
    std::optional<std::string> storeItemShortCode; ///< The catalogue item that is bought.
};

struct StoreAvailableSignal : Signal<bool> {}; ///< Sent with false each time the catalogue has been filled.
struct PurchaseStoreItemSignal : Signal<std::string, bool> {}; ///< Short code, cleared for purchase.
/// Momentary: the answer to whoever asked for the purchase.
struct PurchaseStoreItemResultSignal : Signal<StoreItemPtr, PurchaseResult>, Momentary {};
struct VirtualGoodsTransactionSignal : Signal<VirtualGoodsTransactionVO> {};
struct VirtualGoodBoughtSignal : Signal<VirtualGoodsTransactionVO> {};
struct VirtualGoodsTransactionResultSignal : Signal<BackendResult> {}; ///< May come at once: listen first.
struct ConsumeVirtualGoodSignal : Signal<std::string, int> {};         ///< Item key, quantity.
struct SavePlayerInventorySignal : Signal<> {};
struct UpdatePurchaseSuccessDlgSignal : Signal<StoreItemPtr> {};
struct OutOfGemsSignal : Signal<> {};

} // namespace Quorvex
