#include "backend-client/modules/ShopModule.h"

#include "backend-client/api/Calls.h"
#include "backend-client/json/RecordDefinitions.h"
#include "backend-client/models/ModelsFactory.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {

void ShopModule::GetShop(Success<ShopModel> success, Failure failure, const std::string& shopId) {
    if (shopId.empty()) return GetCatalog(success, failure, std::nullopt);
    const auto onStore = [this, success, failure](const StoreRecord& store) { GetCatalog(success, failure, store); };
    requests.Send<StoreRecord>(Calls::GetStore, {{"storeId", shopId}}, onStore, failure);
}

void ShopModule::GetCatalog(const Success<ShopModel>& success, const Failure& failure,
                            std::optional<StoreRecord> store) {
    Json body = Json::object();
    if (store && store->catalogVersion) body["catalogVersion"] = *store->catalogVersion;
    requests.Send(Calls::GetCatalog, body, success, failure, [store = std::move(store)](const Json& result) {
        return ModelsFactory::CreateShop(MemberOf<std::vector<CatalogItemRecord>>(result, "items"), store);
    });
}

void ShopModule::PurchaseVirtualGood(Success<PurchaseResultModel> success, Failure failure, const std::string& itemId,
                                     int price, const std::string& vCurrency, const std::string& storeId) {
    const Json body = {{"itemId", itemId}, {"price", price}, {"currency", vCurrency}, {"storeId", storeId}};
    requests.Send(Calls::PurchaseVGood, body, success, failure, [](const Json& result) {
        return ModelsFactory::CreatePurchaseResult(MemberOf<std::vector<ItemInstanceRecord>>(result, "items"));
    });
}

void ShopModule::VirtualGoodsTransaction(Success<bool> success, Failure failure,
                                         const VirtualGoodsTransactionModel& transaction) {
    Json attributes;
    RecordCodec::Write(attributes, transaction);
    requests.Send(Calls::VirtualGoodsTransaction, FunctionParameter(attributes), success, failure,
                  ResultMember<bool>("status"));
}

} // namespace VeltriaSDK
