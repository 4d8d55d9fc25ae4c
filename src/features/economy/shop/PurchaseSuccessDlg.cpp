/*
 * Confirms a purchase: the mediator takes the pack that arrives by signal and has the view show
 * its amount, currency and picture, and the OK button leaves the dialog.
 */
#include "contracts/models/StoreItem.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/economy/catalogue/CoinPacks.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// Shows the pack that has just been bought.
class PurchaseSuccessDlgView : public DialogView {
public:
    void UpdateView(const StoreItem& pack) {
        // One test picks both the art and the caption, so they cannot disagree; a pack that is not
        // of gems is presented as coins.
        const bool isGems = IsGemPack(pack);
        itemTitle.SetText(AmountOf(pack));
        itemTitle.Set("art", Picture(isGems ? "Gem" : "Coin"));
        itemSubtitle.SetText(Tr("GlobalTable", isGems ? "globalGems" : "globalCoins"));
        icon.SetPicture(Sprites::StoreIcon(pack.key));
    }

    Button okButton{this, "okButton"};

private:
    Label itemTitle{this, "itemTitle"};
    Label itemSubtitle{this, "itemSubtitle"};
    Image icon{this, "packIcon"};
};

struct PurchaseSuccessDlgMediator : ScreenMediator<PurchaseSuccessDlgView, NavigatorViewId::PURCHASE_SUCCESS_DLG> {
    Inject<UpdatePurchaseSuccessDlgSignal> updatePurchaseSuccessDlgSignal;

    void OnRegister() override {
        OnTap(*this, view.okButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        Listen(updatePurchaseSuccessDlgSignal, [this](const StoreItemPtr& pack) {
            // With a null pack the dialog keeps what it showed before.
            if (pack) view.UpdateView(*pack);
        });
    }
};

} // namespace

void BindPurchaseSuccessDlg(Context& context) {
    // The signal that fills the dialog is also the one named to wake it, so it need not exist
    // before the first purchase.
    context.AddViewOnDemand<PurchaseSuccessDlgView, PurchaseSuccessDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdatePurchaseSuccessDlgSignal>});
}

} // namespace Quorvex
