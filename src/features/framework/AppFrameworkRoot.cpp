#include "features/framework/AppFrameworkRoot.h"

#include "contracts/app/AppSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "widgets/DialogView.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr std::size_t MAX_REPORT_LENGTH = 8192;
/// What a frame may spend on its own work and on making views, so that with the loader's bar and animations drawn it
/// stays within its 16.7 ms.
constexpr double VIEW_SECONDS_A_FRAME = 0.012;

std::string AsOneLine(std::string text) {
    std::ranges::replace(text, '"', '\'');
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    return text;
}

} // namespace

void AppFrameworkRoot::Launch() {
    serverUrl = environmentSelector->ChooseServer();
    Listen(loader->loadGameSignal, &AppFrameworkRoot::LoadGame);
    Listen(loader->restartGameSignal, &AppFrameworkRoot::OnRestartGame);
    loader->Launch();
}

Routine AppFrameworkRoot::LoadGame() {
    // The window draws the loader before the clock's first frame, at whose end this goes on.
    co_await EndOfFrame();
    // A dialog that the launch opened, a new player's consent screen, is drawn first, then what the bindings take from
    // the process (on a new profile the server's first writes, which wait on the disk), and the bindings a frame
    // after. At a returning start the two come in this frame, and the views begin in what they leave of its slice.
    const bool dialogShown = DialogView::AnyFading();
    if (dialogShown) {
        co_await NextFrame();
        if (DialogView::AnyFading()) co_await NextFrame();
    }
    const std::string url = co_await serverUrl;
    if (makeAhead) {
        makeAhead(url);
        if (dialogShown) co_await NextFrame();
    }

    context = std::make_unique<Context>();
    mapBindings(*context, url);
    // The remote configuration reaches the launch manager, which outlives the context.
    context->BindInstance<ABTest>(*abTest);
    // The sign-in leaves at once. Its reply, and whatever else comes from the server, waits for the views and their
    // mediators (see BindBackendClient), which are made over the next frames while the loader goes on moving.
    Log::Catching([&] { context->Get<StartSignal>().Dispatch(); });
    context->ViewsMade().Then(*this, &AppFrameworkRoot::OnViewsMade);
    // The views begin in what the bindings and the start left of this frame's slice.
    context->CreateViewsOverFrames(VIEW_SECONDS_A_FRAME);
}

void AppFrameworkRoot::OnViewsMade() {
    if (DEBUG_BUILD) Listen(Log::Written(), &AppFrameworkRoot::HandleLog);
}

void AppFrameworkRoot::OnRestartGame() {
    if (!context) return;
    Log::Info("On Restart");
    Unlisten(Log::Written());
    context.reset();
    loader->Start();
}

void AppFrameworkRoot::HandleLog(LogType type, const std::string& message) {
    if (type != LogType::Exception) return;
    const std::string cleaned = AsOneLine(message);
    Log::Info("GAME CRASHEDDDDDDDD @@@@@@@@@@@@@@@@@@@@@ ");
    Log::Info("{}", cleaned);
    const std::string report = fmt::format("<color=#ff0000>{}</color> ", cleaned).substr(0, MAX_REPORT_LENGTH);
    context->Get<SetErrorAndHaltSignal>().Dispatch(BackendResult::GAME_CRAHSED, report);
}

} // namespace Quorvex
