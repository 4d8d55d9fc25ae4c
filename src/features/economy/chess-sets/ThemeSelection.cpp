/*
 * Puts the chess sets in a dialog where the choice is saved only by the apply button, and lets two
 * further buttons scroll the list in fixed steps. The skin is remembered when the dialog opens and
 * saved on apply, both through calls that the mediator does not define itself.
 */
#include "features/economy/chess-sets/ChessSetsMediator.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

// A fifth of the travel: five taps lead from one end of the list to the other.
constexpr float SCROLL_STEP = 0.2f;

/// The chess sets in a dialog, which saves the choice when it is applied.
class ThemeSelectionView : public DialogView {
public:
    /// By a fraction of the list's travel; positive is towards its end.
    void ScrollBy(float step) const {
        // The clamp keeps the target within the list: from 0.9, a step of 0.2 gives 1.0 and not
        // 1.1.
        scrollRect.Call("scrollTo", {std::clamp(scrollRect.GetFloat("travelled") + step, 0.0f, 1.0f)});
    }

    TileGrid<SkinItemView> skinMenuItems{this, "skinMenuItems"};
    Node processing{this, "processing"};
    Button applyButton{this, "applyButton"};
    Button closeButton{this, "closeButton"};
    Button scrollUpButton{this, "scrollUpButton"};
    Button scrollDownButton{this, "scrollDownButton"};

private:
    Node scrollRect{this, "scrollRect"};
};

struct ThemeSelectionMediator : ChessSetsMediator<ThemeSelectionView, NavigatorViewId::THEME_SELECTION> {

    void OnRegister() override {
        // This override hides the base's registration, which therefore has to be called by name.
        ChessSetsMediator::OnRegister();
        OnTap(*this, view.scrollUpButton, [this] { view.ScrollBy(-SCROLL_STEP); });
        OnTap(*this, view.scrollDownButton, [this] { view.ScrollBy(SCROLL_STEP); });
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.applyButton, [this] {
            SaveChangedSkin();
            Navigate(NavigatorEvent::ESCAPE);
        });
    }

    void OnShow() override {
        // Tested before Show, so that only a showing that opens the dialog remembers the skin; one
        // that comes while it is open keeps the earlier memory.
        if (!view.IsOpen()) RememberSkin();
        view.Show();
        analytics->ScreenVisit(AnalyticsScreen::theme_selection_dlg);
    }
};

} // namespace

void BindThemeSelection(Context& context) {
    context.AddViewOnDemand<ThemeSelectionView, ThemeSelectionMediator>(Layer::Dialogs);
}

} // namespace Quorvex
