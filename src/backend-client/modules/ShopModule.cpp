/*
 * Turns each shop call into requests on the shared container, and the replies into models. A shop
 * is a store joined with its catalogue, and the store's record decides the catalogue version, so
 * the two requests normally follow one another. When the caller expects a version, both go out at
 * once and their replies meet in shared state. Purchases and transactions are single requests.
 */
#include "backend-client/modules/ShopModule.h"

#include "backend-client/DebugLog.h"
#include "backend-client/api/Calls.h"
#include "backend-client/json/RecordDefinitions.h"
#include "backend-client/models/ModelsFactory.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {

void ShopModule::GetShop(Success<ShopModel> success, Failure failure, const std::string& shopId) {
    if (shopId.empty()) return GetCatalog(success, failure, std::nullopt);
    // The catalogue has to wait for the store, whose record names the version. The callback uses
    // `this`, so the module must still be alive when the reply comes.
    const auto onStore = [this, success, failure](const StoreRecord& store) { GetCatalog(success, failure, store); };
    requests.Send<StoreRecord>(Calls::GetStore, {{"storeId", shopId}}, onStore, failure);
}

void ShopModule::GetCatalog(const Success<ShopModel>& success, const Failure& failure,
                            std::optional<StoreRecord> store) {
    Json body = Json::object();
    // Without a store, or with one that names no version, the body stays an empty object.
    if (store && store->catalogVersion) body["catalogVersion"] = *store->catalogVersion;
    requests.Send(Calls::GetCatalog, body, success, failure, [store = std::move(store)](const Json& result) {
        return ModelsFactory::CreateShop(MemberOf<std::vector<CatalogItemRecord>>(result, "items"), store);
    });
}

void ShopModule::GetShopOfCatalogue(const Success<ShopModel>& success, const Failure& failure,
                                    const std::string& shopId, const std::string& catalogVersion) {
    /// What has come of the two replies. The first failure answers; a catalogue of another version than the store's
    /// is left for the store's own.
    struct Replies {
        std::optional<StoreRecord> store;
        std::optional<std::vector<CatalogItemRecord>> catalogue;
        bool isOver = false;
    };
    // The callbacks share ownership, since the replies may come after this method has returned, in
    // either order.
    const auto replies = std::make_shared<Replies>();
    const auto finish = [success, replies] {
        if (replies->isOver || !replies->store || !replies->catalogue) return;
        replies->isOver = true;
        if (success) success(ModelsFactory::CreateShop(*replies->catalogue, replies->store));
    };
    const auto fail = [failure, replies](const ErrorModel& error) {
        if (std::exchange(replies->isOver, true)) return;
        if (failure) failure(error);
    };
    const auto onStore = [this, success, failure, replies, finish, catalogVersion](const StoreRecord& store) {
        if (replies->isOver) return;
        // A store that names no version never equals the text, so it takes the path below too.
        // With "7" expected and "8" named, the reply for "7" is ignored and "8" is fetched.
        if (store.catalogVersion == catalogVersion) {
            replies->store = store;
            return finish();
        }
        DebugLog::Msg(fmt::format("The store names the catalogue {}, not {}: its own is asked for",
                                  store.catalogVersion.value_or("(none)"), catalogVersion));
        // Set before the new request, so that the early catalogue's reply can neither finish nor
        // fail the call. From here `GetCatalog` answers the caller through the original callbacks.
        replies->isOver = true;
        GetCatalog(success, failure, store);
    };
    const auto onCatalogue = [replies, finish](const std::vector<CatalogItemRecord>& items) {
        replies->catalogue = items;
        finish();
    };
    requests.Send<StoreRecord>(Calls::GetStore, {{"storeId", shopId}}, onStore, fail);
    requests.Send<std::vector<CatalogItemRecord>>(
        Calls::GetCatalog, {{"catalogVersion", catalogVersion}}, onCatalogue, fail,
        [](const Json& result) { return MemberOf<std::vector<CatalogItemRecord>>(result, "items"); });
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
