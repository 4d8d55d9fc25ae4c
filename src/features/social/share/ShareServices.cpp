#include "contracts/social/IScreenCaptureService.h"
#include "contracts/social/IShareService.h"
#include "platform/device/IDeviceShell.h"
#include "platform/device/LogoStamp.h"
#include "platform/device/ScreenShotPath.h"
#include "platform/scene/Context.h"
#include "utils/DateTime.h"
#include "widgets/DialogView.h"

namespace Quorvex {
namespace {

/// Saves the screen, with the logo on it, where the share dialog looks for it.
class NativeScreenCapture : public IScreenCaptureService, Owner {
public:
    Promise<> CaptureScreenShot(const Picture& logo) override {
        Promise<> written;
        Capture(logo, written);
        return written;
    }

private:
    /// A dialog that has just been closed, or is opening, would be caught halfway over the board.
    Routine Capture(Picture logo, Promise<> written) {
        co_await Until([] { return !DialogView::AnyFading(); });
        co_await EndOfFrame();
        Files::Write(ScreenShotPath::GetScreenCapturePath(), StampLogo(CaptureWithoutBanner(), logo).ToPng());
        written.Dispatch();
    }

    /// The advertisement is no part of what the player shares: its strip is left empty in the picture.
    static Picture CaptureWithoutBanner() {
        const Node banner = Node::Of(Layer::Banner);
        const bool shown = banner.IsActive();
        banner.SetActive(false);
        Picture picture = Picture::CaptureScreen();
        banner.SetActive(shown);
        return picture;
    }
};

struct ShareReceiptView : View {};

/// The desktop's share sheet: a text goes to the clipboard, and a picture into the profile's folder "shared".
class ShareSheetService : public IShareService, Owner {
public:
    void ShareApp(const std::string&, const std::string& text, const std::string&) override {
        deviceShell->CopyToClipboard(text);
        ShowReceipt(Tr("FriendsTable", "shareCopied"));
    }

    void ShareScreenShot(const std::string&, const std::string& text, const std::string& filePath,
                         const std::string&) override {
        if (!text.empty()) deviceShell->CopyToClipboard(text);
        const auto copy =
            FreeName(Files::InProfile("shared"), "Chess " + DateTime::Now().Format("yyyy-MM-dd HH.mm.ss"));
        std::error_code error;
        std::filesystem::create_directories(copy.parent_path(), error);
        if (!error) std::filesystem::copy_file(filePath, copy, error);
        ShowReceipt(Tr("FriendsTable", error ? "shareFailed" : "shareSaved"));
    }

private:
    static constexpr double RECEIPT_SECONDS = 4;

    /// A name that the player can find again in the folder: the time of the picture, and a number after a second one
    /// of that same second.
    static std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& name) {
        auto path = folder / (name + ".png");
        for (int number = 2; std::filesystem::exists(path); ++number)
            path = folder / fmt::format("{} ({}).png", name, number);
        return path;
    }

    void ShowReceipt(const LocalizedText& text) {
        CancelAll();
        receipt = MakeView<ShareReceiptView>(Node::Of(Layer::System));
        receipt->Set("text", text);
        Delay(RECEIPT_SECONDS, [this] { receipt.reset(); });
    }

    Inject<IDeviceShell> deviceShell;
    ViewPtr<ShareReceiptView> receipt;
};

} // namespace

void BindShareServices(Injector& injector) {
    injector.Bind<IScreenCaptureService, NativeScreenCapture>();
    injector.Bind<IShareService, ShareSheetService>();
}

} // namespace Quorvex
