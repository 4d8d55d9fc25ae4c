#include "features/economy/chess-sets/SkinItemView.h"

#include "contracts/economy/SkinSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

struct SkinItemMediator : Mediator<SkinItemView> {
    Inject<IPlayerModel> playerModel;
    Inject<SetSkinSignal> setSkinSignal;
    Inject<SkinUpdatedSignal> skinUpdatedSignal;

    void OnRegister() override {
        OnTap(*this, view.button, [this] { setSkinSignal->Dispatch(view.key); });
        Listen(view.itemChanged, &SkinItemMediator::SetOwnedState);
        Listen(view.shownChanged, &SkinItemMediator::SetOwnedState);
        // The active set is in the player's model, which each setup and showing reads.
        ListenFromNow(skinUpdatedSignal, &SkinItemMediator::SetOwnedState);
    }

    void SetOwnedState() { view.ShowActiveSet(playerModel->activeSkinId); }
};

} // namespace

void SkinItemView::Setup(const StoreItemPtr& set) {
    key = set->key;
    // The catalogue may be newer than the game's texts and pictures.
    if (Strings::Has("ThemesTable", key))
        button.SetText(Tr("ThemesTable", key));
    else
        button.SetText(set->displayName);
    const Picture picture = Sprites::StoreIcon(key);
    icon.SetPicture(picture ? picture : Picture("Pieces"));
    itemChanged.Dispatch();
}

void BindSkinItem(Context& context) {
    context.BindMediator<SkinItemView, SkinItemMediator>();
}

} // namespace Quorvex
