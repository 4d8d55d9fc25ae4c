/*
 * Shows the consent dialog when the launch manager requests it, and reports the player's
 * acceptance back to it. The view is made on demand, at the first request.
 */
#include "features/framework/launch/LaunchManager.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"
#include "platform/storage/DeploymentSettings.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Asks the player to accept the terms and the privacy policy, to which its text links.
struct ConsentView : DialogView {
    Label bodyText{this, "bodyText"};
    Button acceptButton{this, "acceptButton"};
};

class ConsentMediator : public Mediator<ConsentView> {
    void OnRegister() override {
        Listen(launchManager->consentRequested, &ConsentMediator::OnRequested);
        // A dropped request is no answer from the player, so the dialog closes without
        // AcceptConsent.
        Listen(launchManager->consentDropped, [this] { view.Hide(); });
        // Following a link leaves the dialog up, so the player can still accept afterwards.
        Listen(view.bodyText.TextEvent("linkActivated"), [this](const std::string& url) { shell->OpenUrl(url); });
        OnTap(*this, view.acceptButton, [this] {
            view.Hide();
            launchManager->AcceptConsent();
        });
    }

    void OnRequested() {
        // The text is built at each request, with both addresses taken from the deployment
        // settings.
        view.bodyText.SetText(Tr("StartingScreen", "consentBody", DeploymentSettings::Get("termsUrl"),
                                 DeploymentSettings::Get("privacyUrl")));
        view.Show();
    }

    Inject<LaunchManager> launchManager;
    Inject<IDeviceShell> shell;
};

} // namespace

void BindConsent(Context& context) {
    // Only a new player is asked.
    context.AddViewOnDemand<ConsentView, ConsentMediator>(
        Layer::System, {[](Context& context, Owner& owner, std::function<void()> make) {
            owner.Precede(context.Get<LaunchManager>().consentRequested, std::move(make));
        }});
}

} // namespace Quorvex
