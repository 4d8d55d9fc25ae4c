#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

/// The base of every view whose layout is a `Dialog` or a `Popup`: it fades and grows in over a dimmed backdrop.
class DialogView : public View {
public:
    using View::View;

    /// Opens it in front of its siblings, also in the middle of closing. Answered when it has appeared; never when
    /// it was open already.
    Promise<> Show();
    /// Answered when it has faded out, just before it is deactivated; never when `Show` interrupts that. It takes no
    /// input from the start of the fade, so whoever closes it hands back to what lies behind at once, not after.
    Promise<> Hide();
    Promise<> Hide(float seconds);
    void HideAtOnce();
    /// Shown, and not on its way out.
    bool IsOpen() const { return IsActive() && !closing && stage.IsActive(); }

    // For dialogs that follow one another over one backdrop.
    void EnableBlurBlg();
    void DisableBlurBlg();
    /// Fades the dialog out and leaves its backdrop, until `Hide`.
    void AnimateDlgDisable();

    /// Whether any dialog is fading in or out, which a picture of the screen would catch halfway.
    static bool AnyFading();

protected:
    /// Everything in front of the backdrop.
    Node stage{this, "dialogStage"};

private:
    void StopFading();
    float BackdropAlpha() const;

    Node backdrop{this, "dialogBackdrop"};
    Image blur{this, "dialogBlur"};
    std::optional<Promise<>> closing;
    Quorvex::Tween fade;

    /// Every dialog that exists, for `AnyFading`.
    struct Registration {
        explicit Registration(const DialogView* dialog);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
        const DialogView* dialog;
    } registration{this};
};

} // namespace Quorvex
