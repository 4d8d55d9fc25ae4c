/*
 * Opens and closes a dialog by running tweens on three layers: blur, backdrop and stage. The
 * optional `closing` promise marks a close in progress, and StopFading clears it together with the
 * running tweens, so Show can take over halfway. Hide fades first and lets HideAtOnce do the
 * actual deactivation. A static list of dialogs lets AnyFading look across them.
 */
#include "widgets/DialogView.h"

#include "platform/scene/Pointer.h"
#include "widgets/Colors.h"

#include <algorithm>
#include <vector>

namespace Quorvex {
namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float START_SCALE = 0.8f;
constexpr float BACKDROP_ALPHA = 0.8f;
constexpr int BLUR_LEVEL = 3;
constexpr float BLUR_IN_SECONDS = 0.4f;

std::vector<const DialogView*>& Dialogs() {
    static std::vector<const DialogView*> dialogs;
    return dialogs;
}

} // namespace

DialogView::Registration::Registration(const DialogView* dialog) : dialog(dialog) {
    Dialogs().push_back(dialog);
}

DialogView::Registration::~Registration() {
    std::erase(Dialogs(), dialog);
}

bool DialogView::AnyFading() {
    return std::ranges::any_of(Dialogs(),
                               [](const DialogView* dialog) { return dialog->IsActive() && dialog->fade.IsActive(); });
}

Promise<> DialogView::Show() {
    if (IsOpen()) return {};
    const bool blurred = GetBool("blurred");
    // A dialog that is still active is mid-close or has only its stage faded out. Its backdrop
    // then continues from its present alpha, and no new screenshot is taken, as that would contain
    // the dialog itself.
    if (!IsActive()) {
        if (blurred) blur.SetPicture(Picture::CaptureScreen().Blurred(BLUR_LEVEL));
        blur.SetAlpha(0);
        backdrop.SetAlpha(0);
    }
    // Must come before the new tweens are made, as it kills those on blur and backdrop.
    StopFading();
    stage.KillTweens();
    stage.SetAlpha(0);
    stage.SetScale(START_SCALE);
    stage.SetActive(true);

    const float backdropSeconds = blurred ? BLUR_IN_SECONDS : FADE_SECONDS;
    blur.Tween().Fade(1, backdropSeconds);
    backdrop.Tween().Fade(BackdropAlpha(), backdropSeconds).Ease(Ease::Linear);
    fade = stage.Tween().Fade(1, FADE_SECONDS);
    const auto appeared = stage.Tween().Scale(1, FADE_SECONDS).Ease(Ease::OutSine).Completed();
    BringToFront();
    SetEnabled(true);
    SetActive(true);
    // A finger that went down on what the dialog now covers does not tap it when it lifts.
    Pointer::CancelPress();
    return appeared;
}

Promise<> DialogView::Hide() {
    return Hide(FADE_SECONDS);
}

Promise<> DialogView::Hide(float seconds) {
    // A second call joins the close already running, and its own duration is ignored.
    if (closing) return *closing;
    StopFading();
    closing.emplace();
    // Once closed it takes no input: a second tap on a fading button does not act again, and a tap on what lies
    // behind already reaches it.
    SetEnabled(false);
    blur.Tween().Fade(0, seconds);
    backdrop.Tween().Fade(0, seconds).Ease(Ease::Linear);
    fade = stage.Tween().Fade(0, seconds).OnComplete([this] {
        // Copied because a listener may call Show, which resets `closing` during the dispatch.
        const auto closed = *closing;
        closed.Dispatch();
        // Whoever waited may have opened the dialog again, or removed it.
        if (*this && closing && closing->IsAnswered()) HideAtOnce();
    });
    return *closing;
}

void DialogView::HideAtOnce() {
    StopFading();
    // Drops the screenshot; the next Show takes a fresh one if the layout is blurred.
    blur.SetPicture({});
    SetActive(false);
    // Undoes the disabling done by Hide.
    SetEnabled(true);
}

void DialogView::EnableBlurBlg() {
    if (backdrop.IsActive()) return;
    backdrop.SetAlpha(0);
    backdrop.SetActive(true);
    backdrop.Tween().Fade(BackdropAlpha(), FADE_SECONDS).Ease(Ease::Linear);
}

void DialogView::DisableBlurBlg() {
    backdrop.SetActive(false);
}

void DialogView::AnimateDlgDisable() {
    // Hide already fades the stage, and killing that fade would leave its promise unanswered.
    if (closing) return;
    fade.Kill();
    // An inactive stage makes IsOpen false while the dialog stays active, so Show can bring the
    // stage back over the same backdrop.
    fade = stage.Tween().Fade(0, FADE_SECONDS).OnComplete([this] { stage.SetActive(false); });
}

void DialogView::StopFading() {
    closing.reset();
    fade.Kill();
    blur.KillTweens();
    backdrop.KillTweens();
}

float DialogView::BackdropAlpha() const {
    if (GetBool("opaque")) return 1;
    // A blurred backdrop is lighter, 1 - 90 / 255 or about 0.65, against 0.8 for a plain one.
    return GetBool("blurred") ? 1 - Colors::BLUR_BG_BRIGHTNESS_NORMAL : BACKDROP_ALPHA;
}

} // namespace Quorvex
