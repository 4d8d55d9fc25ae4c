/*
 * Lets the player replace the profile photo from the camera or the gallery. Each button logs the
 * choice and checks its own permission: if it is granted the photo service is called, and if not
 * this dialog closes and a second one offers the device's settings. The picked photo returns by
 * signal, is stored as the player's picture and is sent for upload. The same signal can wake the
 * mediator, so its handler does not count on the dialog being open.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/IPhotoService.h"
#include "contracts/social/PictureSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr int PHOTO_SIZE = 512;

/// The choice between the camera and the gallery.
struct ChangePhotoDlgView : DialogView {
    Button takePhotoButton{this, "takePhotoButton"};
    Button choosePhotoButton{this, "choosePhotoButton"};
    Button closeButton{this, "closeButton"};
};

/// Points a player who has refused access to the device's settings.
struct PhotoPermissionDialog : DialogView {
    Button openSettingsButton{this, "openPhotoSettingsButton"};
    Button closeButton{this, "closeButton"};
};

class ChangePhotoDlgMediator : public ScreenMediator<ChangePhotoDlgView, NavigatorViewId::CHANGE_PHOTO_DLG> {
    void OnRegister() override {
        Listen(photoPickerCompleteSignal, &ChangePhotoDlgMediator::OnPhotoPickerComplete);
        OnTap(*this, view.closeButton, &ChangePhotoDlgMediator::Close);
        OnTap(*this, view.takePhotoButton, [this] {
            analyticsService->Event(AnalyticsEventId::upload_picture, AnalyticsContext::take_new);
            // The permission is read at every tap, so access granted in the settings counts at the
            // next try.
            photoService->HasCameraPermission() ? photoService->TakePhoto(PHOTO_SIZE, PHOTO_SIZE) : AskForAccess();
        });
        OnTap(*this, view.choosePhotoButton, [this] {
            analyticsService->Event(AnalyticsEventId::upload_picture, AnalyticsContext::choose_existing);
            photoService->HasGalleryPermission() ? photoService->PickPhoto(PHOTO_SIZE, PHOTO_SIZE) : AskForAccess();
        });

        // The mediator makes this dialog itself instead of navigating to it. It can therefore stay
        // up once the choice dialog has closed, and has to be shown and hidden by hand.
        permissionDlg = MakeView<PhotoPermissionDialog>(Node::Of(Layer::Dialogs));
        OnTap(*this, permissionDlg->closeButton, [this] { permissionDlg->Hide(); });
        OnTap(*this, permissionDlg->openSettingsButton, [this] {
            permissionDlg->Hide();
            photoService->OpenCameraSettings();
        });
        // Leaving the statistics screen takes the permission dialog down. Hiding it with the
        // choice dialog would not do, since `AskForAccess` closes that one just before showing
        // this.
        Listen(hideViewSignal, [this](NavigatorViewId hidden) {
            if (hidden == NavigatorViewId::STATS) permissionDlg->HideAtOnce();
        });
    }

    void Close() {
        // Escape is sent only while this dialog is the current view. A photo that arrives after it
        // has closed therefore sends no escape to whatever is current by then.
        if (IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
    }

    void AskForAccess() {
        Close();
        permissionDlg->Show();
    }

    void OnPhotoPickerComplete(const PhotoVO& photo) {
        Close();
        showProcessingSignal->Dispatch(true);
        // The picture is stored before the upload is requested, so the model has it without
        // waiting for the upload's result.
        picsModel->SetPlayerPic(playerModel->id, photo.sprite, true);
        uploadFileSignal->Dispatch({.fileName = "profilePic", .stream = photo.stream, .mimeType = "image/png"});
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IPhotoService> photoService;
    Inject<IPicsModel> picsModel;
    Inject<IPlayerModel> playerModel;
    Inject<NavigatorHideViewSignal> hideViewSignal;
    Inject<PhotoPickerCompleteSignal> photoPickerCompleteSignal;
    Inject<ShowGenericProcessingSignal> showProcessingSignal;
    Inject<UploadFileSignal> uploadFileSignal;
    ViewPtr<PhotoPermissionDialog> permissionDlg;
};

} // namespace

void BindChangePhotoDlg(Context& context) {
    context.AddViewOnDemand<ChangePhotoDlgView, ChangePhotoDlgMediator>(Layer::Dialogs,
                                                                        {&Context::WakeOn<PhotoPickerCompleteSignal>});
}

} // namespace Quorvex
