#pragma once

#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/board/HintControls.h"
#include "widgets/board/PromotionPicker.h"
#include "widgets/board/SafeMoveControls.h"

namespace Quorvex {

/// What every game screen has besides its board.
class GameScreen : public View {
public:
    using View::View;

    ModalBlocker uiBlocker{this, "uiBlocker"};
    PromotionPicker promotionPicker{this, "promotionPicker"};
    Button menuButton{this, "menuButton"};
    Button infoButton{this, "infoButton"};
    Node adCover{this, "adCover"};
};

/// The bar of the aids that every game has: hints and the safe move.
class GameAidsBar : public View {
public:
    GameAidsBar(GameScreen* screen, GameBoard& board)
        : View(screen, "aidsBar"), board(board), hints(screen, board, screen->uiBlocker), safeMove(screen) {}

    GameBoard& board;
    HintControls hints;
    SafeMoveControls safeMove;
};

/// The base of the mediators of a `GameScreen` with a `board`: it takes the app's place over, and gives it back.
template <class V, NavigatorViewId Id>
class GameScreenMediator : public ScreenMediator<V, Id> {
protected:
    using ScreenMediator<V, Id>::view;

    void OnRegister() override {
        this->navigator.Attach(
            *this, NavigatorViewId::AD_COVER, [this] { view.adCover.SetActive(true); },
            [this] { view.adCover.SetActive(false); });
        // A hidden screen, and one made late, has its curtain down already (`OnHide`).
        this->ListenWhileShown(disableModalBlockersSignal, [this] { view.uiBlocker.Disable(); });
        this->ListenWhileShown(enableModalBlockersSignal,
                               [this] { view.uiBlocker.Enable(Colors::UI_BLOCKER_DARK_ALPHA); });
        // The back key can open a dialog in mid-drag.
        this->Listen(navigatorShowViewSignal, [this] { view.board.input.CancelDrag(); });
    }

    void OnShow() override { view.Show(); }

    void OnHide() override {
        view.board.input.CancelDrag();
        view.uiBlocker.Disable();
        view.Hide();
        toggleBannerSignal->Dispatch(false);
        appInfoModel->gameMode = GameMode::NONE;
    }

    Inject<IAppInfoModel> appInfoModel;
    Inject<ToggleBannerSignal> toggleBannerSignal;

private:
    Inject<DisableModalBlockersSignal> disableModalBlockersSignal;
    Inject<EnableModalBlockersSignal> enableModalBlockersSignal;
    Inject<NavigatorShowViewSignal> navigatorShowViewSignal;
};

/// Shows a game's dialog that explains the aids, and returns to that game.
template <NavigatorViewId ID, NavigatorEvent BACK>
struct AidsInfoMediator : ScreenMediator<DialogView, ID> {
    void OnRegister() override {
        for (const auto* name : {"closeButton", "okButton"})
            OnTap(*this, Button(&this->view, name), [this] { this->Navigate(BACK); });
    }
};

} // namespace Quorvex
