#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/lessons/DownloadableContent.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/economy/catalogue/TileGrid.h"
#include "features/economy/chess-sets/SkinItemView.h"

namespace Quorvex {

/// The base of the screens on which a chess set is chosen. The view has the tiles, `skinMenuItems`, and a blocker
/// for downloads, `processing`. A tile makes its set active at once; the screen decides when the backend learns of it.
template <class V, NavigatorViewId Id>
class ChessSetsMediator : public ScreenMediator<V, Id> {
public:
    /// Made at its first showing, it takes the sets from the catalogue's model, and again whenever that changes.
    void OnRegister() override {
        FillSets();
        this->ListenFromNow(storeAvailableSignal, [this] { FillSets(); });
        // The downloads that it blocks for are begun from its own tiles, after it was made.
        this->ListenFromNow(contentEventSignal, [this](std::optional<ContentType> type, ContentDownloadStatus status) {
            if (type == ContentType::Skins) this->view.processing.SetActive(status == ContentDownloadStatus::Started);
        });
    }

protected:
    void FillSets() {
        auto sets = ItemsOfKind(*store, StoreItemKind::SKIN);
        std::ranges::stable_sort(sets, {}, &StoreItem::skinIndex);
        this->view.skinMenuItems.Fill(sets);
    }

    void RememberSkin() { originalSkinId = playerModel->activeSkinId; }

    void SaveChangedSkin() {
        if (originalSkinId != playerModel->activeSkinId) savePlayerInventorySignal->Dispatch();
        RememberSkin();
    }

    Inject<IAnalyticsService> analytics;
    Inject<IStoreSettingsModel> store;
    Inject<StoreAvailableSignal> storeAvailableSignal;

private:
    Inject<IPlayerModel> playerModel;
    Inject<DownloadableContentEventSignal> contentEventSignal;
    Inject<SavePlayerInventorySignal> savePlayerInventorySignal;
    std::string originalSkinId;
};

} // namespace Quorvex
