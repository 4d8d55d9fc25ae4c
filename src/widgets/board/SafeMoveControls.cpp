/*
 * Links the safe move switch and its dialog to a game's signals. A press only announces itself:
 * the switch changes when the game answers through `state`, or when the count reaches zero.
 * Likewise the dialog's buttons only dispatch `answered`, and the navigator opens and closes the
 * dialog.
 */
#include "widgets/board/SafeMoveControls.h"

#include "contracts/settings/IAudioService.h"
#include "widgets/OnTap.h"

namespace Quorvex {

SafeMoveControls::SafeMoveControls(View* screen) : button(screen, "safeMoveButton"), dialog(screen, "safeMoveDialog") {
    // The switch sounds its own way, a click when it goes off and the hint chime when it comes on.
    Listen(button.clicked, &SafeMoveControls::OnButtonClicked);
    OnTap(*this, Button(&dialog, "confirmButton"), [this] { answered.Dispatch(true); });
    OnTap(*this, Button(&dialog, "undoButton"), [this] { answered.Dispatch(false); });
}

void SafeMoveControls::Serve(NavigatorLink& navigator, NavigatorViewId id, Signal<int>& count, Signal<bool>& state,
                             Signal<bool>& enable) {
    navigator.Attach(*this, id, [this] { dialog.SetActive(true); }, [this] { dialog.SetActive(false); });
    Listen(count, &SafeMoveControls::UpdateSafeMoveCount);
    Listen(state, &SafeMoveControls::ToggleSafeMove);
    Listen(enable, [this](bool on) { button.SetEnabled(on); });
}

void SafeMoveControls::UpdateSafeMoveCount(int count) const {
    // The button's copy is also what `OnButtonClicked` reads to learn whether any are left.
    button.Set("count", count);
    dialog.Set("count", count);
    if (count == 0) ToggleSafeMove(false);
}

void SafeMoveControls::OnButtonClicked() {
    const bool isOn = button.GetBool("on");
    // With none left the switch cannot be turned on, but one that is on can still be turned off.
    if (!isOn && button.GetInt("count") == 0) return;
    audioService->Play(isOn ? Sound::SFX_CLICK : Sound::SFX_HINT);
    safeMoveBtnClickedSignal.Dispatch();
}

} // namespace Quorvex
