#pragma once

#include "contracts/navigation/NavigatorLink.h"
#include "platform/scene/View.h"

namespace Quorvex {

class IAudioService;

/// The switch that holds each move for a second look, and the dialog that keeps the move or takes it back.
class SafeMoveControls : public Owner {
public:
    /// The screen's layout has the nodes `safeMoveButton` and `safeMoveDialog`.
    explicit SafeMoveControls(View* screen);

    /// Follows a game: the view id of its dialog, the safe moves left, the switch, and whether that may be pressed.
    void Serve(NavigatorLink& navigator, NavigatorViewId id, Signal<int>& count, Signal<bool>& state,
               Signal<bool>& enable);

    void ToggleSafeMove(bool on) const { button.Set("on", on); }
    /// With none left it switches itself off.
    void UpdateSafeMoveCount(int count) const;

    Button button;
    Node dialog;

    Signal<> safeMoveBtnClickedSignal;
    Signal<bool> answered; ///< Keep the move.

private:
    void OnButtonClicked();

    Inject<IAudioService> audioService;
};

} // namespace Quorvex
