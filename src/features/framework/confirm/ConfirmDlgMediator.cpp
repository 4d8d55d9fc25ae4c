#include "contracts/app/SystemScreenSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// A question or a notice that any feature fills with its own texts.
struct ConfirmDlgView : DialogView {
    Label titleText{this, "titleLabel"};
    Label descriptionText{this, "subtitleLabel"};
    Button yesButton{this, "yesButton"};
    Button noButton{this, "closeButton"};
};

/// The yes button only runs the caller's action, which decides whether the dialog closes.
class ConfirmDlgMediator : public ScreenMediator<ConfirmDlgView, NavigatorViewId::CONFIRM_DLG> {
    void OnRegister() override {
        Listen(updateConfirmDlgSignal, &ConfirmDlgMediator::OnUpdateDlg);
        OnTap(*this, view.noButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

    void OnUpdateDlg(const ConfirmDlgVO& vo) {
        view.titleText.SetText(vo.title);
        view.descriptionText.SetText(vo.desc);
        view.yesButton.SetText(vo.yesButtonText);
        Unlisten(view.yesButton.clicked);
        if (vo.onClickYesButton) OnTap(*this, view.yesButton, vo.onClickYesButton);
    }

    Inject<UpdateConfirmDlgSignal> updateConfirmDlgSignal;
};

} // namespace

void BindConfirmDlg(Context& context) {
    context.AddViewOnDemand<ConfirmDlgView, ConfirmDlgMediator>(Layer::Dialogs,
                                                                {&Context::WakeOn<UpdateConfirmDlgSignal>});
}

} // namespace Quorvex
