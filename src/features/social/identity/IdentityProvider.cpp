/*
 * Signs a player in by name and password through a dialog and answers through a promise. SignIn
 * opens the dialog and wires its controls, Submit sends the request, and Finish tears the dialog
 * down and answers. They share one dialog and one promise, so a single sign-in is open at a time.
 * A rejected attempt shows an error and leaves the promise pending for another try.
 */
#include "features/social/identity/IdentityProvider.h"

#include "backend-client/json/Records.h"
#include "core/Log.h"
#include "platform/Application.h"
#include "platform/scene/Context.h"
#include "platform/storage/PlayerPrefs.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "wire/Calls.h"

#include <nlohmann/json.hpp>

#include "widgets/OnTap.h"
#include <utility>

namespace Quorvex {

class IdentityDialog : public DialogView {
public:
    TextField name{this, "identityName"};
    TextField password{this, "identityPassword"};
    Label error{this, "identityError"};
    Button signInButton{this, "identitySignInButton"};
    Button closeButton{this, "closeButton"};
};

namespace {

constexpr char TABLE[] = "IdentityTable";

/// The server's mark of a device that has signed in with that provider, which lets it past the limits that a guesser
/// of the name meets. It outlives a sign-out.
std::string DeviceKey(const std::string& provider) {
    return "identity_device_" + provider;
}

// Statuses without a case of their own share "unreachable": a 500 does, and so does a 200 whose
// body ReadIdentity could not use.
const char* ErrorKey(const HttpResponse& response) {
    switch (response.status) {
    case 400: return "notAccepted";
    case 401: return "wrongPassword";
    case 429: return "tooManyAttempts";
    default: return "unreachable";
    }
}

std::optional<Identity> ReadIdentity(const HttpResponse& response) {
    if (!response.IsSuccess()) return std::nullopt;
    try {
        const Json reply = VeltriaSDK::ParseJson(response.body);
        const auto text = [&](const char* key) { return VeltriaSDK::MemberOf<std::string>(reply, key); };
        if (text("token").empty()) return std::nullopt;
        return Identity{text("token"), text("userId"), text("name"), text("device")};
    } catch (const VeltriaSDK::MalformedJson& error) {
        Log::Warning("The identity provider's reply is unusable: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

// Both are defined here, where IdentityDialog is a complete type; the header only declares it, yet
// holds a ViewPtr to it.
IdentityProvider::IdentityProvider() = default;
IdentityProvider::~IdentityProvider() = default;

Promise<std::optional<Identity>> IdentityProvider::SignIn(const std::string& provider) {
    // Answers the caller of a sign-in that is still open with nothing, so its promise is not left
    // pending when the dialog is replaced.
    Finish(std::nullopt);

    dialog = MakeView<IdentityDialog>(Node::Of(Layer::System));
    dialog->Set("title", Tr(TABLE, provider));
    dialog->Show();
    dialog->name.SetFocus(true);

    Listen(dialog->name.submitted, [this] { dialog->password.SetFocus(true); });
    Listen(dialog->password.submitted, [this, provider] { Submit(provider); });
    OnTap(*this, dialog->signInButton, [this, provider] { Submit(provider); });
    OnTap(*this, dialog->closeButton, [this] { Finish(std::nullopt); });
    Listen(Application::BackPressed(), [this] { Finish(std::nullopt); });
    return answer;
}

Routine IdentityProvider::Submit(std::string provider) {
    // The button and the password field's submit both lead here, so this flag keeps a second
    // request from starting during the first. Only a failure clears it, since success destroys the
    // dialog.
    if (dialog->signInButton.GetBool("busy")) co_return;
    dialog->signInButton.Set("busy", true);

    const Json body = {{"provider", provider},
                       {"username", dialog->name.Text()},
                       {"password", dialog->password.Text()},
                       {"device", SecureStorage::Get(DeviceKey(provider)).value_or("")}};
    const HttpRequest request{
        "POST", Quorvex::Wire::Path::IdentityLogin, {{"Content-Type", "application/json"}}, VeltriaSDK::DumpJson(body)};
    const HttpResponse response = co_await veltria->Web.Send(request);

    if (const auto identity = ReadIdentity(response)) {
        // A reply without a mark leaves the stored one in place.
        if (!identity->device.empty()) SecureStorage::Set(DeviceKey(provider), identity->device);
        co_return Finish(identity);
    }
    dialog->signInButton.Set("busy", false);
    dialog->error.SetText(Tr(TABLE, ErrorKey(response)));
}

void IdentityProvider::Finish(std::optional<Identity> identity) {
    CancelAll();
    dialog.reset();
    // The member gets a fresh promise before the old one is dispatched, so a listener that calls
    // SignIn from its callback does not meet the promise being answered.
    std::exchange(answer, {}).Dispatch(std::move(identity));
}

} // namespace Quorvex
