#include "contracts/economy/SkinSignals.h"
#include "features/economy/catalogue/TilesAhead.h"
#include "features/economy/chess-sets/ChessSetsMediator.h"
#include "features/economy/inventory/InventoryItemView.h"
#include "widgets/Effects.h"
#include "wire/Items.h"

namespace Quorvex {
namespace {

constexpr const char* SPECIAL_ITEMS[] = {Wire::Item::Hint, Wire::Item::RatingBooster, Wire::Item::Ticket};
/// The chess sets whose tiles are begun before the screen is first made: those of the usual catalogue.
constexpr int SETS_AHEAD = 6;
/// After each showing of the lobby, when the screen's layout is begun, and when it is made if it is not yet.
constexpr int BEGUN_AFTER_LOBBY_MS = 300;
constexpr int MADE_AFTER_LOBBY_MS = 600;

/// The player's chess sets and special items.
struct InventoryView : View {
    TileGrid<SkinItemView> skinMenuItems{this, "skinMenuItems"};
    TileGrid<InventoryItemView> specialItems{this, "specialItems"};
    Node processing{this, "processing"};
    ViewTransitionEffect transition{this};
};

class InventoryMediator : public ChessSetsMediator<InventoryView, NavigatorViewId::INVENTORY> {
public:
    void OnRegister() override {
        ChessSetsMediator::OnRegister();
        specialItems.Register(storeAvailableSignal);
        // At once, because the game may be closed without this screen ever being left. A set chosen before it was
        // first shown was not chosen here.
        ListenFromNow(skinUpdatedSignal, [this] {
            if (view.IsActive()) SaveChangedSkin();
        });
    }

private:
    void OnShow() override {
        specialItems.FillIfStale();
        if (!view.IsActive()) {
            RememberSkin();
            view.Show();
            view.transition.Show();
        }
        analytics->ScreenVisit(AnalyticsScreen::inventory);
    }

    void OnHide() override {
        if (!view.IsActive()) return;
        view.transition.Kill();
        view.Hide();
    }

    std::vector<StoreItemPtr> SpecialItems() const {
        std::vector<StoreItemPtr> items;
        for (const char* key : SPECIAL_ITEMS) {
            if (StoreItemPtr item = store->items.GetOr(key, nullptr)) items.push_back(std::move(item));
        }
        return items;
    }

    Inject<SkinUpdatedSignal> skinUpdatedSignal;
    TilesAhead<InventoryItemView> specialItems{*this, view, view.specialItems, [this] { return SpecialItems(); }};
};

} // namespace

void BindInventory(Context& context) {
    // Not at the start, but before its first opening, while the lobby idles: its layout and its tiles are begun, and
    // then it is made and filled.
    context.AddViewOnDemand<InventoryView, InventoryMediator>(
        Layer::Screens, {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, MADE_AFTER_LOBBY_MS>});
    constexpr auto begun = &AWhileAfterShown<NavigatorViewId::LOBBY, BEGUN_AFTER_LOBBY_MS>;
    context.PrepareAt<InventoryView>({begun});
    context.PrepareRowsAt<InventoryView, SkinItemView>({begun}, SETS_AHEAD);
    context.PrepareRowsAt<InventoryView, InventoryItemView>({begun}, static_cast<int>(std::size(SPECIAL_ITEMS)));
}

} // namespace Quorvex
