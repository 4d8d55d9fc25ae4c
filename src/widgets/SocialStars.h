#pragma once

#include "widgets/Particles.h"

namespace Quorvex {

/// The stars that a player has received today, with their level.
class SocialStars : public View {
public:
    using View::View;

    void ShowStars(int stars, int level) const;
    /// Shows the new total: with a small celebration when in sight, else at once.
    void AddStar(int stars, int level);

private:
    void PlayLevelSequence() const;

    Label dailyStars{this, "dailyStars"};
    Image starLevel{this, "starLevel"};
    Node levelEffect{this, "levelEffect"};
    Particles starParticles{this, "starParticles"};
};

} // namespace Quorvex
