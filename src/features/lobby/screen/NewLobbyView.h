#pragma once

#include "platform/scene/View.h"
#include "widgets/Carousel.h"
#include "widgets/Effects.h"

namespace Quorvex {

/// The home screen: a carousel of cards between the profile bar and the ticker.
class NewLobbyView : public View {
public:
    NewLobbyView();

    /// The first launch opens on the computer's card, a return from the lessons on the card that it left, and every
    /// other arrival on the career card.
    void Open(bool isFirstLaunch, bool isBackFromLessons);
    void Hide();
    /// Adds the cross-promotion's card to the carousel, as its last.
    void ShowCrossPromoCard() const { crossPromoCardPlace.SetActive(true); }
    Routine ShowStartMatchTooltip();
    /// At once, cutting short the routine above.
    void HideStartMatchTooltip();

    Signal<> tooltipPopped;

private:
    Routine NoteFirstShow();
    Routine MoveGlow(float delay);
    Routine ShowStartMatchTooltipSteps();
    void TapWithHand();

    Carousel carousel{this, "carousel"};
    Node crossPromoCardPlace{this, "crossPromoCardPlace"};
    Node startMatchOnboarding{this, "startMatchOnboarding"};
    Node startMatchOnboardingBubble{this, "startMatchOnboardingBubble"};
    Node startMatchOnboardingHand{this, "startMatchOnboardingHand"};
    ViewTransitionEffect viewTransitionEffect{this};

    bool isInitialized = false;
    Routine glowChange;
    Routine startMatchTooltip;
};

} // namespace Quorvex
