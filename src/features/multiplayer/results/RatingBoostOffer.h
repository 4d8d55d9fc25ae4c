#pragma once

#include "features/multiplayer/results/VideoButton.h"
#include "widgets/Controls.h"
#include "widgets/Effects.h"

namespace Quorvex::Multiplayer {

/// The row of the results that offers more rating points. It has a mediator of its own.
class RatingBoostOffer : public View {
public:
    using View::View;

    Button gemsButton{this, "boostRatingButton"};
    VideoButton videoButton{this, "boostVideoButton"};
    Tooltip friendlyTooltip{this, "boostTooltip"};

private:
    ShineSheen sheen{this, "boostSheen"};
};

} // namespace Quorvex::Multiplayer
