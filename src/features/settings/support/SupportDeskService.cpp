/*
 * Connects the navigator with the support desk and turns the desk's comment counts into an unread
 * number for the interface. ContactSupportSignal leads to SHOW_SUPPORT_VIEW, and SupportMediator
 * opens or closes the desk as its view is shown or hidden. A close from within the desk goes the
 * other way: its closed signal becomes an ESCAPE for the navigator. The desk is prepared once, and
 * its unread replies are counted when it reports that it is initialized.
 */
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/ISupportDeskService.h"
#include "contracts/settings/SettingsSignals.h"
#include "core/Command.h"
#include "features/settings/support/LocalSupportDesk.h"
#include "platform/device/EngineInfo.h"
#include "platform/scene/Context.h"
#include "platform/storage/DeploymentSettings.h"

#include "contracts/navigation/OnDemand.h"
#include <utility>

namespace Quorvex {
namespace {

/// Prepares the support desk for this player, opens and closes it, and counts its unread replies.
class SupportDeskService : public ISupportDeskService, public Owner {
public:
    void InitSupportDesk() override {
        // The exchange sets the flag and returns its old value, so a second call ends here and
        // attaches no listener twice.
        if (std::exchange(isPrepared, true)) return;
        Listen(sdk->initialized, &SupportDeskService::GetCount);
        Listen(sdk->initialized, [this] { sdk->SetAnonymousIdentity(playerModel->id, playerModel->tag); });
        Listen(sdk->closed, &SupportDeskService::CloseSupportDesk);
        // Comes after the listeners, so that they cannot miss the initialized signal that Setup
        // brings about.
        sdk->Setup(HiddenFields());
    }

    void OpenSupportDesk(bool open) override {
        if (open) {
            // Covers an opening before anybody has prepared the desk; otherwise it does nothing.
            InitSupportDesk();
            sdk->OpenChat();
        } else {
            sdk->CloseScreens();
        }
        // Applies to closing as well, since replies that came in while the chat was open have been
        // on the screen.
        updateCountSignal->Dispatch(0);
    }

    void CloseSupportDesk() override { navigatorEventSignal->Dispatch(NavigatorEvent::ESCAPE); }

    void GetCount() override {
        sdk->GetAllRequests().Then(*this, [this](const std::vector<SupportRequest>& requests) {
            // Counts the first request alone; with no request the shown number stays as it is.
            if (!requests.empty()) updateCountSignal->Dispatch(TakeUnreadCount(requests.front()));
        });
    }

private:
    int TakeUnreadCount(const SupportRequest& request) {
        // The stored request must be read before StoreRequest overwrites it. An unknown request
        // stands in for its own stored version, so the counts are equal and its newComments is
        // returned.
        const SupportRequest stored = sdk->FindStoredRequest(request.id).value_or(request);
        sdk->StoreRequest(request);
        // With 3 comments stored and 5 in the request the result is 2; with 5 and 5 it is the
        // stored newComments.
        return stored.commentCount < request.commentCount ? request.commentCount - stored.commentCount
                                                          : stored.newComments;
    }

    std::map<std::int64_t, std::string> HiddenFields() const {
        const auto id = [](const std::string& field) {
            // The setting must hold a number, or stoll throws.
            return std::stoll(DeploymentSettings::Get("supportField." + field));
        };
        // The ids must differ, because the map keeps just the first of two entries with the same
        // key. A name edited by the player goes before the original one.
        return {
            {id("clientVersion"), appInfoModel->clientVersion},
            {id("displayName"), playerModel->editedName.empty() ? playerModel->name : playerModel->editedName},
            {id("deviceModel"), EngineInfo::DeviceModel()},
            {id("operatingSystem"), EngineInfo::OperatingSystem()},
            {id("memory"), std::to_string(EngineInfo::SystemMemoryMegabytes()) + " MB"},
            {id("preferencesId"), preferencesModel->secretId},
        };
    }

    bool isPrepared = false;
    Inject<ISupportDeskSdk> sdk;
    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<UpdateSupportMessageCountViewSignal> updateCountSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
};

/// Only holds a place in the navigator: the screens are the desk's own.
struct SupportView : View {};

struct SupportMediator : ScreenMediator<SupportView, NavigatorViewId::SUPPORT_VIEW> {
    Inject<ISupportDeskService> supportDeskService;

    void OnShow() override { supportDeskService->OpenSupportDesk(true); }
    void OnHide() override { supportDeskService->OpenSupportDesk(false); }
};

struct ContactSupportCommand : Command {
    Inject<NavigatorEventSignal> navigatorEventSignal;

    void Execute() { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SUPPORT_VIEW); }
};

} // namespace

void BindSupport(Context& context) {
    // The service reaches the desk through ISupportDeskSdk, so another desk can be used by
    // changing this binding.
    context.Bind<ISupportDeskSdk, LocalSupportDesk>();
    context.Bind<ISupportDeskService, SupportDeskService>();
    context.BindCommand<ContactSupportSignal, ContactSupportCommand>();
    context.AddViewOnDemand<SupportView, SupportMediator>(Layer::Dialogs);
}

} // namespace Quorvex
