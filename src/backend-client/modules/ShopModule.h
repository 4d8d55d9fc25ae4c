#pragma once

#include "backend-client/api/Callbacks.h"
#include "backend-client/models/Shop.h"

namespace VeltriaSDK {

/// Items granted and items used up without a purchase.
struct VirtualGoodsTransactionModel {
    OptionalText buyItemShortCode;
    int buyQuantity = 0;
    OptionalText consumeItemShortCode;
    int consumeQuantity = 0;
    OptionalText viewId; ///< Of the rewarded video that earns what is bought.
    VELTRIA_FIELDS(buyItemShortCode, buyQuantity, consumeItemShortCode, consumeQuantity, viewId)
};

/// Reads the shop, and buys its items for coins and gems.
class ShopModule {
public:
    explicit ShopModule(RequestContainer& requests) : requests(requests) {}

    /// An empty id gives the whole catalogue.
    void GetShop(Success<ShopModel> success, Failure failure, const std::string& shopId);
    /// The same shop, with the store and the catalogue of the version that the store is expected to name asked for
    /// at once; should the store name another, its own catalogue is asked for after it, as `GetShop` does.
    void GetShopOfCatalogue(const Success<ShopModel>& success, const Failure& failure, const std::string& shopId,
                            const std::string& catalogVersion);
    void PurchaseVirtualGood(Success<PurchaseResultModel> success, Failure failure, const std::string& itemId,
                             int price, const std::string& vCurrency, const std::string& storeId);
    /// The success value says whether the server carried it out.
    void VirtualGoodsTransaction(Success<bool> success, Failure failure,
                                 const VirtualGoodsTransactionModel& transaction);

private:
    void GetCatalog(const Success<ShopModel>& success, const Failure& failure, std::optional<StoreRecord> store);

    RequestContainer& requests;
};

} // namespace VeltriaSDK
