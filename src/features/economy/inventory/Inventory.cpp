#include "contracts/economy/SkinSignals.h"
#include "features/economy/chess-sets/ChessSetsMediator.h"
#include "features/economy/inventory/InventoryItemView.h"
#include "widgets/Effects.h"

namespace Quorvex {
namespace {

constexpr const char* SPECIAL_ITEMS[] = {"SpecialItemHint", "SpecialItemRatingBooster", "SpecialItemTicket"};
/// After the catalogue comes, when the special items are filled if the screen has not been opened meanwhile.
constexpr double FILL_AHEAD_SECONDS = 0.5;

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
        Listen(storeAvailableSignal, [this] {
            // The special items wait until the screen is first shown after the store changed.
            itemsStale = true;
            if (view.IsShown()) return SetupSpecialItems();
            // Or a little later, in frames of their own: the tiles' layouts first, then what they show, and then, on
            // worker threads, the screen's pictures.
            view.specialItems.Prepare(std::size(SPECIAL_ITEMS));
            Delay(FILL_AHEAD_SECONDS, [this] {
                if (itemsStale) SetupSpecialItems();
                if (!view.IsShown()) view.DrawPicturesAhead();
            });
        });
        // At once, because the game may be closed without this screen ever being left.
        Listen(skinUpdatedSignal, [this] {
            if (view.IsActive()) SaveChangedSkin();
        });
    }

private:
    void OnShow() override {
        if (itemsStale) SetupSpecialItems();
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

    void SetupSpecialItems() {
        itemsStale = false;
        std::vector<StoreItemPtr> items;
        for (const char* key : SPECIAL_ITEMS) {
            if (StoreItemPtr item = store->items.GetOr(key, nullptr)) items.push_back(std::move(item));
        }
        view.specialItems.Fill(items);
    }

    Inject<SkinUpdatedSignal> skinUpdatedSignal;
    bool itemsStale = false;
};

} // namespace

void BindInventory(Context& context) {
    context.AddView<InventoryView, InventoryMediator>(Layer::Screens);
}

} // namespace Quorvex
