#pragma once

#include "contracts/app/AppSignals.h"
#include "contracts/lobby/IPromotionsService.h"
#include "contracts/navigation/ScreenMediator.h"

namespace Quorvex {

/// A dialog of the launch. The lobby's rewards wait for the promotion step, so the back key runs it too.
template <class V, NavigatorViewId Id>
class LaunchDialogMediator : public ScreenMediator<V, Id> {
public:
    void OnRegister() override {
        this->Listen(gameAppEventSignal, [this](AppEvent event) {
            if (event == AppEvent::ESCAPED && this->IsCurrent()) AfterBackKey();
        });
    }

protected:
    void CloseAndGoOn() {
        this->Navigate(NavigatorEvent::ESCAPE);
        promotionsService->LoadPromotion();
    }

    Inject<IPromotionsService> promotionsService;

private:
    Routine AfterBackKey() {
        co_await EndOfFrame();
        if (!this->view.IsOpen()) promotionsService->LoadPromotion();
    }

    Inject<GameAppEventSignal> gameAppEventSignal;
};

} // namespace Quorvex
