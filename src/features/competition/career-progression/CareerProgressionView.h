#pragma once

#include "widgets/DialogView.h"
#include "widgets/Particles.h"

#include <optional>

namespace Quorvex {

/// The trophy bar that fills towards the next league.
class CareerProgressionView : public DialogView {
public:
    struct Progress {
        int league = 0; ///< The one in which the match was played.
        int from = 0;
        int to = 0;
        int qualifyTrophies = 0; ///< Of the next league; 0 when the table lacks it.
        bool promoted = false;
    };

    Routine Play(Progress progress);

    /// The trophy count has reached the new figure.
    Signal<> counted;
    /// It has begun to fade out, by itself or after the player's tap.
    Signal<> loadLobby;

    CareerProgressionView();

private:
    /// What the dialog shows, made at its first showing: every arrival in the lobby passes through it, and only a
    /// rated win shows it.
    struct Parts {
        explicit Parts(const View* view);

        Node section;
        Label trophyCount;
        Label trophyGoal;
        Node trophyBar;
        Image leagueBadge;
        Image nextLeagueBadge;
        Node congratulation;
        Button continueButton;
    };

    Parts& Made();
    void Reset(const Progress& progress);
    Routine FillBar(Progress progress);
    void Congratulate();
    void FadeOut();

    std::optional<Parts> parts;
    Node partsMaker{this, "careerParts"};
    Particles particles{this, "particles"};
};

} // namespace Quorvex
