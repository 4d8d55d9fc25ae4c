#pragma once

#include "contracts/competition/DailyEventSignals.h"
#include "platform/scene/View.h"
#include "widgets/Effects.h"

namespace Quorvex {

/// The profile bar's way into the daily event, with its locked, open and finished looks.
class DailyEventButton : public View {
public:
    using View::View;

    void ShowState(const DailyEventLobbyVO& event);
    void ShowFinished();
    void PlayLights(bool play);

    Button button{*this};
    Label timer{this, "timer"};

private:
    Node fire{this, "fire"};
    ShineSheen sheen{this, "eventsSheen"};
    Node floodlights{this, "floodlights"};
    Node leftLight{this, "leftLight"};
    Node rightLight{this, "rightLight"};
};

} // namespace Quorvex
