/*
 * Runs the statistics screen: it draws the numbers, the league and the profile it is sent, and
 * turns taps into navigation, signals or device calls. Each statistics update also asks for the
 * player's own profile, and the answer fills in the photo and name. A rename passes from the input
 * field through a check to a confirm dialog, and only yes sends it. Sharing takes a screenshot
 * first and opens the share dialog afterwards.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/SkinSignals.h"
#include "contracts/lessons/DownloadableContent.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/SettingsSignals.h"
#include "contracts/social/IScreenCaptureService.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/ShareSignals.h"
#include "features/competition/stats/StatsView.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "wire/Text.h"

namespace Quorvex {
namespace {

constexpr double CAPTURE_SECONDS = 0.25;

struct NameConfirmDialog : DialogView {
    Button yesButton{this, "yesButton"};
    Button noButton{this, "noButton"};
};

class StatsMediator : public ScreenMediator<StatsView, NavigatorViewId::STATS> {
    void OnRegister() override {
        Listen(updateStatsSignal, &StatsMediator::OnUpdateStats);
        // Asked for again with every update of the statistics.
        ListenFromNow(updateProfileSignal, &StatsMediator::OnUpdateProfile);
        // A newly picked photo is drawn straight from the picker, without waiting for a profile
        // update.
        Listen(photoPickerCompleteSignal, [this](const PhotoVO& photo) { view.profilePic.SetPicture(photo.sprite); });
        // Only skin downloads count here, and an event without a type compares unequal to `Skins`.
        // `Started` shows the processing display and every other status hides it.
        ListenWhileShown(downloadEventSignal,
                         [this](const std::optional<ContentType>& type, ContentDownloadStatus status) {
                             if (type == ContentType::Skins)
                                 view.processingUi.SetActive(status == ContentDownloadStatus::Started);
                         });
        // This is heard only while the screen is shown. `OnShow` draws the active skin as well,
        // which covers a change made in the meantime.
        ListenWhileShown(skinUpdatedSignal, [this] { view.UpdateThemeStats(playerModel->activeSkinId); });

        OnTap(*this, view.backButton, [this] { loadLobbySignal->Dispatch(); });
        OnTap(*this, view.shareButton, [this] { ShareScreen(); });
        OnTap(*this, view.supportButton, [this] { contactSupportSignal->Dispatch(); });
        OnTap(*this, view.settingsButton, [this] { Navigate(NavigatorEvent::SHOW_SETTINGS); });
        OnTap(*this, view.infoButton, [this] { view.infoTooltip.Show(); });
        OnTap(*this, view.copyTagButton, [this] {
            deviceShell->CopyToClipboard(view.playerTag.Text());
            view.ShowCopiedBadge();
        });
        OnTap(*this, view.profilePicButton, [this] {
            analyticsService->Event(AnalyticsEventId::upload_picture, AnalyticsContext::dlg_shown);
            Navigate(NavigatorEvent::SHOW_CHANGE_PHOTO_DLG);
        });
        RegisterNameChange();
    }

    void RegisterNameChange() {
        // The mediator makes this dialog itself on the dialog layer, apart from the screen's own
        // view, so `OnHide` has to take it down too.
        nameConfirmDlg = MakeView<NameConfirmDialog>(Node::Of(Layer::Dialogs));
        OnTap(*this, view.nameEditButton, [this] {
            // Editing starts from the current name each time, which also discards a text that was
            // turned down earlier. Submitting it untouched is caught by the comparison in
            // `OnEditNameSubmit`.
            view.nameInput.SetText(playerModel->name);
            view.nameInput.Show();
            view.nameInput.SetFocus(true);
        });
        Listen(view.nameInput.finished, &StatsMediator::OnEditNameSubmit);
        OnTap(*this, nameConfirmDlg->noButton, [this] { nameConfirmDlg->Hide(); });
        OnTap(*this, nameConfirmDlg->yesButton, [this] {
            // The field is hidden by now but still holds the text as typed. The trimmed name is
            // used only for the check and the dialog's title, so " Ann " is asked about as "Ann"
            // and sent with its spaces.
            changeUserDetailsSignal->Dispatch(view.nameInput.Text());
            nameConfirmDlg->Hide();
        });
    }

    void OnShow() override {
        view.UpdateThemeStats(playerModel->activeSkinId);
        view.Show();
        analyticsService->ScreenVisit(AnalyticsScreen::profile);
    }

    void OnHide() override {
        view.Hide();
        // The confirm dialog would otherwise stay up over the next screen, with a yes button that
        // still sends the name.
        nameConfirmDlg->HideAtOnce();
    }

    void OnUpdateStats(const StatsVO& stats) {
        view.UpdateView(stats);
        view.ShowStanding(*playerModel, tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league)));
        // The statistics message does not fill in the photo or name. They come with the profile
        // asked for here and are drawn by `OnUpdateProfile`.
        loadOwnProfileSignal->Dispatch();
    }

    void OnUpdateProfile(const ProfileVO& profile) {
        view.profilePic.SetProfile(profile);
        view.playerName.SetText(profile.playerName);
    }

    void OnEditNameSubmit(std::string name) {
        // Hiding the field ends the editing a second time.
        if (!view.nameInput.IsShown()) return;
        view.nameInput.Hide();
        // The server keeps the name without the spaces around it.
        name = Quorvex::Wire::Text::TrimSpaces(name);
        // Trimming comes first so that both checks see the bare name. Three spaces become empty,
        // and "Ann " equals a current "Ann", so neither opens the dialog.
        if (name.empty() || name == playerModel->name) return;
        nameConfirmDlg->Set("title", Tr("DynamicTable", "profileChangeName", name));
        nameConfirmDlg->Show();
    }

    Routine ShareScreen() {
        // The picture is of the profile, not of a hint the player asked for.
        view.infoTooltip.Hide();
        // The share dialog is dispatched only after the capture has been awaited and a further
        // quarter of a second has passed, which keeps it out of the picture.
        co_await screenCaptureService->CaptureScreenShot("Logo");
        co_await Seconds(CAPTURE_SECONDS);
        // The player may have left during the two waits, and the share dialog then does not open
        // over another screen.
        if (IsCurrent()) showShareScreenDialogSignal->Dispatch();
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IDeviceShell> deviceShell;
    Inject<IScreenCaptureService> screenCaptureService;
    Inject<IPlayerModel> playerModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<UpdateStatsSignal> updateStatsSignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<PhotoPickerCompleteSignal> photoPickerCompleteSignal;
    Inject<DownloadableContentEventSignal> downloadEventSignal;
    Inject<SkinUpdatedSignal> skinUpdatedSignal;
    Inject<ChangeUserDetailsSignal> changeUserDetailsSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<ContactSupportSignal> contactSupportSignal;
    Inject<ShowShareScreenDialogSignal> showShareScreenDialogSignal;
    ViewPtr<NameConfirmDialog> nameConfirmDlg;
};

} // namespace

void BindStats(Context& context) {
    // Opening the statistics sends them, and with them the profile is asked for again; a skin or a download is only
    // drawn on the screen while it is shown.
    context.AddViewOnDemand<StatsView, StatsMediator>(
        Layer::Screens, {&Context::WakeOn<UpdateStatsSignal>, &Context::WakeOn<PhotoPickerCompleteSignal>});
}

} // namespace Quorvex
