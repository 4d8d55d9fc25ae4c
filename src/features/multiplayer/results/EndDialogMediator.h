#pragma once

#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/GameSignals.h"

namespace Quorvex::Multiplayer {

/// The mediator of one of the dialogs that follow one another after a game. The navigator leaves them all on its
/// stack, so each makes way by itself for whatever is shown next.
template <class V, NavigatorViewId Id>
class EndDialogMediator : public ScreenMediator<V, Id> {
protected:
    void OnRegister() final {
        this->Listen(showViewSignal, [this](NavigatorViewId shown) {
            if (shown != Id) this->OnHide();
        });
        this->Listen(updateResultDialogSignal, [this](const ResultsVO& vo, bool isSpeedChess) {
            results = vo;
            OnResults(isSpeedChess);
        });
        AddListeners();
    }

    void OnHide() override {
        this->StopAllRoutines();
        if (this->view.IsActive()) this->view.Hide();
    }

    virtual void AddListeners() {}
    /// `results` has been replaced. The game's match is still the active one.
    virtual void OnResults(bool isSpeedChess) = 0;

    ResultsVO results;

private:
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
};

} // namespace Quorvex::Multiplayer
