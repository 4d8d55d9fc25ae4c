#pragma once

#include "platform/scene/View.h"
#include "widgets/Controls.h"
#include "widgets/Effects.h"
#include "widgets/Particles.h"

namespace Quorvex {

/// The strip under the cards: the players online, the gem chest, the prize wheel and free power play.
class LobbyTickerView : public View {
public:
    void ShowCounts(int online, int gamesToday) const;

    void ShowChest(bool unlocked, bool showVideoIcon) const;
    void PlayChestAnimation(bool play) const;

    void ShowLockedSpinWheel(int gamesPlayed, int gamesNeeded);
    /// The wheel with its free spin, or with the time until the next one.
    void ShowSpinWheel(std::int64_t millisecondsToFreeSpin);
    void ShowFreeSpinCountdown(std::int64_t millisecondsToFreeSpin) const;

    /// A card appears in the middle of the screen and flies to the power-play timer, which then fades in.
    void PlayPowerPlayReward();

    Button chestButton{this, "chestButton"};
    Button spinWheelButton{this, "spinWheelButton"};
    Label powerPlayTimer{this, "powerPlayTimer"};
    Tooltip noVideoTooltip{this, "noVideoTooltip"};
    Tooltip spinWheelTooltip{this, "spinWheelTooltip"};

private:
    void OnDisable() override { PlayChestAnimation(false); }
    Routine SpinIdly();

    Label onlineCount{this, "onlineCount"};
    Label gamesTodayCount{this, "gamesTodayCount"};
    Node chestVideoIcon{this, "chestVideoIcon"};
    RotateMe wheel{this, "wheel", 0};
    Node powerPlayStage{this, "powerPlayStage"};
    /// Made the first time that the card plays.
    Node powerPlayCard;
    Node powerPlayRays;
    Particles powerPlayParticles{this, "powerPlayParticles"};

    Routine idleSpin;
};

} // namespace Quorvex
