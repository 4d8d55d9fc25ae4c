#pragma once

#include "contracts/models/IAppInfoModel.h"
#include "core/Injector.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/View.h"
#include "platform/support/ISupportDeskSdk.h"

namespace Quorvex {

class SupportChatView;

/// A support desk without a team behind it: it keeps the player's one request in the profile, with the hidden fields,
/// and acknowledges each message with the way to the support page.
class LocalSupportDesk : public ISupportDeskSdk, public Owner {
public:
    LocalSupportDesk();
    ~LocalSupportDesk() override;

    void Setup(std::map<std::int64_t, std::string> hiddenFields) override;
    void SetAnonymousIdentity(const std::string& email, const std::string& userName) override;
    void OpenChat() override;
    void CloseScreens() override;
    Promise<std::vector<SupportRequest>> GetAllRequests() override;
    std::optional<SupportRequest> FindStoredRequest(const std::string& id) const override;
    void StoreRequest(const SupportRequest& request) override;

    /// Adds a comment of the support team.
    void Reply(const std::string& text);

private:
    struct Ticket;

    void Send(const std::string& text);
    void ShowComments();
    void Save() const;

    const std::unique_ptr<Ticket> ticket;
    ViewPtr<SupportChatView> view;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IDeviceShell> deviceShell;
};

} // namespace Quorvex
