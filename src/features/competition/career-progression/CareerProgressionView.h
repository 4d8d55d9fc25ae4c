#pragma once

#include "widgets/DialogView.h"
#include "widgets/Particles.h"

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
    void Reset(const Progress& progress);
    Routine FillBar(Progress progress);
    void Congratulate();
    void FadeOut();

    Node section{this, "careerSection"};
    Label trophyCount{this, "trophyCount"};
    Label trophyGoal{this, "trophyGoal"};
    Node trophyBar{this, "trophyBar"};
    Image leagueBadge{this, "leagueBadge"};
    Image nextLeagueBadge{this, "nextLeagueBadge"};
    Node congratulation{this, "congratulation"};
    Button continueButton{this, "continueButton"};
    Particles particles{this, "particles"};
};

} // namespace Quorvex
