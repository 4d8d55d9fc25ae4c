#pragma once

#include "platform/scene/View.h"
#include "widgets/Carousel.h"
#include "widgets/Effects.h"

#include <optional>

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
    /// The hand and the bubble that point at the play button, made at their first showing: only a new player's first
    /// lobby shows them.
    struct Onboarding {
        explicit Onboarding(const View* view);

        Node bubble;
        Node hand;
    };

    Onboarding& MadeOnboarding();
    Routine NoteFirstShow();
    Routine MoveGlow(float delay);
    Routine ShowStartMatchTooltipSteps();
    void TapWithHand(const Node& hand);

    Carousel carousel{this, "carousel"};
    Node crossPromoCardPlace{this, "crossPromoCardPlace"};
    Node startMatchOnboarding{this, "startMatchOnboarding"};
    std::optional<Onboarding> onboarding;
    ViewTransitionEffect viewTransitionEffect{this};

    bool isInitialized = false;
    Routine glowChange;
    Routine startMatchTooltip;
};

} // namespace Quorvex
