/*
 * Lets the player pick a photo from disk and sends it on as a square picture together with its
 * JPEG bytes. Picking and taking a photo both end in `Choose`, which waits for the chooser screen,
 * then reads, crops and dispatches. The permission questions and the settings dialog share a
 * single stored value, which `OpenSettings` writes and `IsGranted` reads.
 */
#include "contracts/models/IAppInfoModel.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/social/IPhotoService.h"
#include "contracts/social/PictureSignals.h"
#include "core/Log.h"
#include "features/social/pictures/PhotoChooser.h"
#include "platform/Application.h"
#include "platform/storage/DeploymentSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"

#include "widgets/OnTap.h"
#include <cstdlib>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

constexpr int JPEG_QUALITY = 75;
// What is stored is the denial, so 0 reads as granted and other values as denied.
constexpr char ACCESS_DENIED_KEY[] = "photo_access_denied";

/// Stands in for the page of the system's settings that holds the game's permissions.
struct PhotoAccessDialog : DialogView {
    Toggle access{this, "photoAccessToggle"};
    Button closeButton{this, "closeButton"};
};

fs::path StartFolder() {
    // A configured folder is made absolute so that the chooser can climb from it: the parent of a
    // bare "photos" would be an empty path.
    if (const std::string folder = DeploymentSettings::Get("photoFolder"); !folder.empty()) return fs::absolute(folder);
    const fs::path home = std::getenv("HOME") ? std::getenv("HOME") : "/";
    // With an error code, a missing or unreadable Pictures folder counts as no folder instead of
    // throwing, and the home folder is used.
    std::error_code error;
    return fs::is_directory(home / "Pictures", error) ? home / "Pictures" : home;
}

/// The centre square of the photo, after it has been scaled down to a longer side of at most `maxSize`.
Picture CropToSquare(const Picture& photo, int maxSize) {
    const int shorter = std::min(photo.Width(), photo.Height());
    const int longer = std::max(photo.Width(), photo.Height());
    // For a 4000 by 3000 photo and a `maxSize` of 1000, the side is 3000 * 1000 / 4000 = 750. An
    // 800 by 600 photo is within the limit and keeps its shorter side, 600.
    return photo.Square(longer > maxSize ? shorter * maxSize / longer : shorter);
}

/// Photos from the file chooser, which is both gallery and camera and has one permission for the two.
class PhotoPickerService : public IPhotoService, public Owner {
public:
    void PickPhoto(int width, int height) override { Choose(std::max(width, height)); }
    void TakePhoto(int width, int height) override { PickPhoto(width, height); }
    bool HasCameraPermission() const override { return HasPermission("HasCameraPermission"); }
    bool HasGalleryPermission() const override { return HasPermission("HasGalleryPermission"); }
    void OpenCameraSettings() override { OpenSettings(); }
    void OpenGallerySettings() override { OpenSettings(); }

private:
    static bool IsGranted() { return PlayerPrefs::GetInt(ACCESS_DENIED_KEY) == 0; }

    static bool HasPermission(std::string_view question) {
        Log::Info("{}: {}", question, IsGranted() ? "Granted" : "Denied");
        return IsGranted();
    }

    Routine Choose(int maxSize) {
        // The state doubles as a lock: while a chooser is open, a second request ends here.
        if (appInfoModel->appBackgroundState == AppBackgroundState::UPLOADING_PICTURE) co_return;
        const auto chooser = MakeView<PhotoChooser>(Node::Of(Layer::System), StartFolder());
        chooser->Show();

        appInfoModel->appBackgroundState = AppBackgroundState::UPLOADING_PICTURE;
        const std::optional<fs::path> file = co_await chooser->chosen;
        // Reset before the result is looked at, so that backing out also frees the lock for the
        // next request.
        appInfoModel->appBackgroundState = AppBackgroundState::NONE;

        // Backing out gives an empty picture, and a file that cannot be read is decoded from no
        // bytes. An empty picture ends the routine without a signal.
        const Picture photo = file ? Picture::FromBytes(Files::Read(*file).value_or("")) : Picture();
        if (!photo) co_return;
        const Picture square = CropToSquare(photo, maxSize);
        photoPickerCompleteSignal->Dispatch({square, square.ToJpeg(JPEG_QUALITY)});
    }

    Routine OpenSettings() {
        const auto dialog = MakeView<PhotoAccessDialog>(Node::Of(Layer::System));
        // Both handlers hold copies of this promise, and a dispatch through either one resumes the
        // wait below.
        const Promise<> closed;
        OnTap(*dialog, dialog->closeButton, [closed] { closed.Dispatch(); });
        dialog->Listen(Application::BackPressed(), [closed] { closed.Dispatch(); });
        dialog->Listen(dialog->access.changed, [this](bool) { audioService->PlayStandardClick(); });
        dialog->access.SetOn(IsGranted());
        dialog->Show();
        co_await closed;
        // The choice is saved only on closing, however often the toggle was switched. Off is
        // stored as 1.
        PlayerPrefs::SetInt(ACCESS_DENIED_KEY, !dialog->access.IsOn());
    }

    Inject<IAppInfoModel> appInfoModel;
    Inject<IAudioService> audioService;
    Inject<PhotoPickerCompleteSignal> photoPickerCompleteSignal;
};

} // namespace

void BindPhotoPicker(Injector& injector) {
    injector.Bind<IPhotoService, PhotoPickerService>();
}

} // namespace Quorvex
